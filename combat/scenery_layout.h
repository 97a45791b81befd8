#pragma once
// Where the scenery stands on each battlefield.
#include <span>

namespace game {

// One piece of scenery on one battlefield.
struct SceneryPlacement {
    const char* screen;
    const char* kind;
    double x, y;
};

// Every battlefield's scenery: easy a green meadow, medium a dry autumn field, hard the winter
// field under its white wash, extreme a scorched volcanic plain.
std::span<const SceneryPlacement> sceneryPlacements();

}  // namespace game
