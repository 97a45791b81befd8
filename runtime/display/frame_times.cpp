/*
 * Turns collected timings into text: start-up steps as differences between successive moments,
 * per-frame work as statistics over each list.
 */
#include "runtime/display/frame_times.h"

#include <algorithm>

namespace tr {

namespace {

// Takes its values by copy, so sorting leaves the caller's list in frame order.
void report(std::FILE* to, const char* what, std::vector<double> v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    // Indices round down: with 200 values the median is v[100], the upper of the middle two, and
    // the 95% figure is v[190].
    std::fprintf(to, "turret-road: %s ms per frame: mean %.2f, median %.2f, 95%% %.2f, max %.2f\n",
                 what, sum / double(v.size()), v[v.size() / 2], v[v.size() * 95 / 100], v.back());
}

}  // namespace

void printStartup(std::FILE* to, const StartupTimes& t, double firstShown) {
    std::fprintf(to,
                 "turret-road: first frame shown %.1f ms after start (window %.1f, sound %.1f, "
                 "game %.1f)\n",
                 firstShown * 1000, t.windowReady * 1000, (t.audioReady - t.windowReady) * 1000,
                 (t.gameReady - t.audioReady) * 1000);
}

void FrameTimes::print(std::FILE* to, const char* renderer, int width, int height) const {
    std::fprintf(to, "turret-road: %zu frames drawn by the %s renderer at %dx%d\n", draw.size(),
                 renderer, width, height);
    report(to, "game step", step);
    report(to, "draw and present", draw);
}

}  // namespace tr
