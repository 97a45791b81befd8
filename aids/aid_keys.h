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

}  // namespace aids::keys
