#include "runtime/display/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace tr {

namespace {
constexpr double kRefreshSnap = 0.0005;
}

int FramePacer::advance(double elapsed) {
    elapsed = std::clamp(elapsed, 0.0, kMaxCatchUp * kFrameSeconds);
    // A display at (nearly) 60 Hz gives one game frame per refresh, not a jittery alternation
    // of none and two.
    if (snap_ && std::abs(elapsed - kFrameSeconds) < kRefreshSnap) elapsed = kFrameSeconds;
    accumulator_ += elapsed;
    int frames = 0;
    // The small tolerance keeps sums of sixtieths from falling a rounding error short.
    while (accumulator_ >= kFrameSeconds - 1e-9 && frames < kMaxCatchUp) {
        accumulator_ -= kFrameSeconds;
        ++frames;
    }
    if (frames == kMaxCatchUp) accumulator_ = 0;
    accumulator_ = std::max(accumulator_, 0.0);
    return frames;
}

}  // namespace tr
