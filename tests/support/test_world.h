#pragma once
// A world with the recording platform and no game, for testing the runtime on tiny kinds.
#include <memory>
#include <string>
#include <vector>

#include "runtime/headless/recording_platform.h"
#include "runtime/world/world.h"
#include "tests/support/scenario.h"

namespace testing_support {

// A 16 x 16 sprite with its origin at the centre and a box over all of it.
inline constexpr const char* kTestSprite = "test_box16";
// A 4-frame 8 x 8 sprite for animation tests.
inline constexpr const char* kTestAnimated = "test_anim4";

// Declares `screen` and starts the world on it, as a game starts on its first screen.
void startOn(tr::World& world, tr::ScreenDef screen);

class TestWorld {
  public:
    TestWorld();
    tr::World& world() { return *world_; }
    tr::RecordingPlatform& platform() { return *platform_; }
    // Runs one frame with this input.
    void step(const tr::InputFrame& in = {});
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }

  private:
    TempDir dir_;
    std::unique_ptr<tr::RecordingPlatform> platform_;
    std::unique_ptr<tr::World> world_;
};

}  // namespace testing_support
