#pragma once
// The keys of the aids. Space keeps its own meaning; none of these is read by the game.
#include <cstddef>

#include "runtime/types.h"

namespace aids::keys {

// 1 to 6: the build bar's buttons, left to right.
inline tr::Key build(std::size_t index) {
    return tr::digitKey(static_cast<int>(index) + 1);
}
inline constexpr tr::Key kUpgrade = tr::letterKey('u' - 'a');
inline constexpr tr::Key kSell = tr::letterKey('s' - 'a');
inline constexpr tr::Key kCancel = tr::Key::Escape;
inline constexpr tr::Key kTargeting = tr::letterKey('t' - 'a');
inline constexpr tr::Key kSpeed = tr::letterKey('f' - 'a');
// The pause control; Q and E: the build bar's previous and next kind, as its keys 1 to 6.
// A gamepad's Start and shoulder buttons stand for these (runtime/sdl/input_collector.h).
inline constexpr tr::Key kPause = tr::letterKey('p' - 'a');
inline constexpr tr::Key kPreviousBuild = tr::letterKey('q' - 'a');
inline constexpr tr::Key kNextBuild = tr::letterKey('e' - 'a');

}  // namespace aids::keys
