#pragma once
// The fixed-step clock: the game advances 60 frames a second whatever the display's refresh
// rate, catches up after a short stall, and drops what a long stall would pile up. Pure: it is
// told the time, it never reads a clock.
namespace tr {

class FramePacer {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    // After a stall the game catches up at most this many frames and drops the rest.
    static constexpr int kMaxCatchUp = 5;

    // `snapToRefresh`: the display waits for its refresh, so an interval within half a
    // millisecond of a 60 Hz frame counts as exactly one frame.
    explicit FramePacer(bool snapToRefresh) : snap_(snapToRefresh) {}
    // How many game frames to run now that `elapsed` seconds have passed since the last call.
    int advance(double elapsed);
    // Starts timing afresh (after the game stood still for a dialog): no catching up.
    void reset() { accumulator_ = 0; }
    // Seconds until the next game frame is due.
    double untilNextFrame() const { return kFrameSeconds - accumulator_; }

  private:
    bool snap_;
    double accumulator_ = kFrameSeconds;  // the first call runs a frame at once
};

}  // namespace tr
