#pragma once
// A long, busy match for the speed and soak benchmarks: the extreme battlefield with turrets of
// every kind placed where a player could place them, nearest the road first, gold and lives
// without end, and the joystick held so that every wave follows the last at once.
#include <memory>
#include <string>

#include "runtime/headless/session.h"

namespace bench_support {

class ExtremeMatch {
  public:
    // `turrets` turrets, the six kinds in turn; the data folder is `dataDir`.
    ExtremeMatch(int turrets, const std::string& dataDir);
    tr::World& world() { return session_->world(); }
    tr::HeadlessSession& session() { return *session_; }
    // Runs the frames as the runner's `step` does (only the last one keeps its draw calls).
    void step(long frames);
    int turrets() const { return placed_; }

  private:
    std::unique_ptr<tr::HeadlessSession> session_;
    int placed_ = 0;
};

}  // namespace bench_support
