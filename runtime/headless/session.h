#pragma once
// A whole headless game in one object: the recording platform, the world and the runner.
// The executable and the scenario tests both drive the game through it.
#include <functional>
#include <string>

#include "runtime/headless/recording_platform.h"
#include "runtime/script/runner.h"
#include "runtime/world/world.h"

namespace tr {

class HeadlessSession {
  public:
    using Registration = std::function<void(World&)>;
    // Declares the game, opens its first screen (start-up runs), then `screen` if not empty.
    HeadlessSession(const HeadlessOptions& options, const Registration& declare,
                    const std::string& screen = "");
    World& world() { return world_; }
    Runner& runner() { return runner_; }
    RecordingPlatform& platform() { return platform_; }

  private:
    RecordingPlatform platform_;
    World world_;
    Runner runner_;
};

}  // namespace tr
