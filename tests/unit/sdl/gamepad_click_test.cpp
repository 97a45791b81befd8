// A turret placed with a gamepad, through the window's input collector and a virtual pad, is
// the turret a mouse click places at the same point: the collector's frames are recorded as
// a runner script and played headless beside the mouse's script. Y then calls the first wave,
// and the pad's turret makes the match's first kill.
#include <SDL.h>
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "runtime/script/recording.h"
#include "runtime/sdl/input_collector.h"
#include "tests/support/scenario.h"

namespace tr::sdl {
namespace {

using testing_support::Json;
using testing_support::Scenario;

struct Placed {
    double x, y, active, money;
};

Placed placed(Scenario& s) {
    const Json d = s.dump();
    const std::vector<Json> turrets = Scenario::entitiesOf(d, "piercing_cannon");
    EXPECT_EQ(turrets.size(), 1u);
    if (turrets.size() != 1) return {};
    double money = -1;
    for (const Json& e : d["entities"].get_ref<const Json::array_t&>())
        if (e["kind"].get<std::string>().rfind("controller_", 0) == 0)
            money = e["fields"]["money"].get<double>();
    return {turrets[0]["x"].get<double>(), turrets[0]["y"].get<double>(),
            turrets[0]["fields"]["active"].get<double>(), money};
}

TEST(GamepadClick, PlacesATurretAsAMouseClickDoes) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    double pointerX = 0, pointerY = 0;
    std::ostringstream script, wave;
    {
        InputCollector input;
        const PointerSpace space{800, 480, 800, 480};
        Recording recording(script);
        recording.startFrom(InputFrame{});
        auto frame = [&] {
            SDL_PumpEvents();
            SDL_Event e;
            while (SDL_PollEvent(&e)) input.handle(e, space);
            const InputFrame f = input.take();
            recording.frame(f);
            pointerX = f.pointerX;
            pointerY = f.pointerY;
        };
        auto hold = [&](SDL_GameControllerButton b, bool down) {
            SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0);
            frame();
        };
        // The first kind from the right shoulder, then up and left with the stick from the
        // middle to grass above the road, and A pressed and let go there.
        frame();  // the pad is opened as it is plugged in
        hold(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
        hold(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -12000);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
        // (The pointer starts off the screen, and the pad brings it in at the middle.)
        for (int i = 0; i < 600 && !(pointerY >= 0 && pointerY <= 140); ++i) frame();
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
        frame();
        hold(SDL_CONTROLLER_BUTTON_A, true);
        hold(SDL_CONTROLLER_BUTTON_A, false);
        frame();
        // Writes the frames still held back; the window's state is not compared here.
        ASSERT_TRUE(recording.finish("0"));
        // Then Y calls the first wave, as the joystick button does.
        Recording calling(wave);
        calling.startFrom(input.peek());
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
        SDL_PumpEvents();
        calling.frame(input.take());
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 0);
        SDL_PumpEvents();
        calling.frame(input.take());
        ASSERT_TRUE(calling.finish("0"));
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    ASSERT_NE(pointerX, 400) << "the stick did not move the pointer";

    Scenario byPad({.screen = "rm_easy2"});
    byPad.run(script.str());
    Scenario byMouse({.screen = "rm_easy2"});
    std::ostringstream mouse;
    mouse << std::setprecision(17) << "key 1\nstep 1\npointer " << pointerX << " " << pointerY
          << "\nstep 1\nclick\nstep 1\n";
    byMouse.run(mouse.str());

    const Placed pad_ = placed(byPad), mouse_ = placed(byMouse);
    EXPECT_EQ(pad_.active, 1) << script.str();
    EXPECT_EQ(pad_.x, mouse_.x);
    EXPECT_EQ(pad_.y, mouse_.y);
    EXPECT_EQ(pad_.active, mouse_.active);
    EXPECT_EQ(pad_.money, mouse_.money);

    // The pad's turret shoots the wave it called: the match goes on to its first kill.
    byPad.run(wave.str());
    double kills = 0;
    for (int second = 0; second < 60 && kills == 0; ++second) {
        byPad.run("step 60\n");
        kills = byPad.dump()["globals"]["soldierkilled"].get<double>();
    }
    EXPECT_GE(kills, 1) << wave.str();
}

}  // namespace
}  // namespace tr::sdl
