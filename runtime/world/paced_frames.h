#pragma once
// The game frames one display refresh runs: the frames the clock says are due, each of them
// the world's pace times over. Every frame is a whole frame with its own input, so a match
// runs the same at every pace; only the wall clock differs.
#include "runtime/world/world.h"

namespace tr {

// Runs due x pace frames (the pace read again after each frame, so a change takes hold at
// once), each with the input `nextInput()` gives; `halted()` is asked after each frame and
// ends the refresh early (a modal dialog stood the game still). Returns the frames run.
template <class NextInput, class Halted>
int runPacedFrames(World& world, int due, NextInput&& nextInput, Halted&& halted) {
    int ran = 0;
    while (ran < due * world.pace()) {
        world.setInput(nextInput());
        world.step();
        ++ran;
        if (halted()) break;
    }
    return ran;
}

}  // namespace tr
