#pragma once
// The names of the game's screens, which several folders place entities on.
namespace game {

inline constexpr const char* kTitleScreen = "rm_title2";
inline constexpr const char* kBattlefields[] = {"rm_easy2", "rm_medium2", "rm_hard3",
                                                "rm_extreme3"};

}  // namespace game
