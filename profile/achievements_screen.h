#pragma once
// The achievements and statistics screen, opened over the title menu: a controller that draws
// every text and star, and two panels behind them that close the screen when touched.
#include "runtime/world/entity.h"

namespace tr {
class Globals;
class World;
}  // namespace tr

namespace game::profile {

// The top-left corner of a screen's view. No screen of this game scrolls, so every view is the
// whole screen at the origin; the achievement block is still laid out from it.
struct ViewOrigin {
    double left = 0, top = 0;
};
inline constexpr ViewOrigin kScreenView{};

// Draws the achievement block relative to `view` and the statistics at their fixed places.
void drawAchievementsScreen(tr::Draw& d, const tr::Globals& g, ViewOrigin view, double frame);

// Creates the controller and the two panels (the caller sets `achievepopup`).
void openAchievementsScreen(tr::World& world, ViewOrigin view = kScreenView);
// Removes every controller and panel of the screen (the caller resets `achievepopup`).
void closeAchievementsScreen(tr::World& world);

class AchievementsController final : public tr::Entity {
  public:
    void onDraw(tr::Draw& d) override;
};

// Either panel: a touch on it closes the whole screen, from the frame of the press on.
class AchievementsPanel final : public tr::Entity {
  public:
    void onLeftHeld() override;
};

// Registers `objAchievementsController`, `objAchievements` and `objStatistics`.
void registerAchievementsScreen(tr::World& world);

}  // namespace game::profile
