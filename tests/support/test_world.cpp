/*
 * Builds a world around a recording platform, with two test sprites registered, and steps it frame
 * by frame from given input.
 */
#include "tests/support/test_world.h"

#include <utility>

namespace testing_support {

TestWorld::TestWorld() {
    tr::sprites().add({kTestSprite, 1, 16, 16, 8, 8, 0, 0, 15, 15, ""});
    tr::sprites().add({kTestAnimated, 4, 8, 8, 4, 4, 0, 0, 7, 7, ""});
    tr::HeadlessOptions o;
    o.dataDir = dir_.path();
    platform_ = std::make_unique<tr::RecordingPlatform>(o);
    world_ = std::make_unique<tr::World>(platform_->platform(), 1);
}

void startOn(tr::World& world, tr::ScreenDef screen) {
    // Copied first, because the screen is moved from on the next line.
    const std::string name = screen.name;
    world.screens().add(std::move(screen));
    world.setFirstScreen(name);
    world.start();
}

void TestWorld::step(const tr::InputFrame& in) {
    world_->setInput(in);
    world_->step();
}

}  // namespace testing_support
