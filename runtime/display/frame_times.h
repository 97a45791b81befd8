#pragma once
// Timings for --measure: how long start-up took to the first shown frame, and milliseconds of
// work per displayed frame. Told the times, it reads no clock.
#include <cstdio>
#include <vector>

namespace tr {

// Seconds from the start of the program to each step of start-up.
struct StartupTimes {
    double windowReady = 0;
    double audioReady = 0;
    double gameReady = 0;
};
// "first frame shown ... after start (window ..., sound ..., game ...)"
void printStartup(std::FILE* to, const StartupTimes& t, double firstShown);

struct FrameTimes {
    std::vector<double> step, draw;  // milliseconds per displayed frame
    void add(double stepMs, double drawMs) {
        step.push_back(stepMs);
        draw.push_back(drawMs);
    }
    // Count, mean, median, 95th percentile and maximum of both.
    void print(std::FILE* to, const char* renderer, int width, int height) const;
};

}  // namespace tr
