#pragma once
// The loading screen `rm_loading`: "Loading", and a Start button that opens the battlefield of
// the chosen difficulty.
#include "runtime/world/entity.h"

namespace game {

inline constexpr const char* kLoadingScreen = "rm_loading";

// What both loading controllers share: the text, and timer 0 bringing the Start button.
class LoadingText : public tr::Entity {
  public:
    void onDraw(tr::Draw& d) override;

  protected:
    void createStart();
};

// Asks for the loading screen's banner and brings Start on its own timer.
class StatsController final : public LoadingText {
  public:
    void onCreate() override;
    void onTimer(int timer) override;
};

// Arms nothing itself: whoever places it sets timer 0 (Start) and timer 1 (go on by itself).
class LoadingController final : public LoadingText {
  public:
    void onTimer(int timer) override;
};

// Registers `objStatsCtrl`, `objLoadingCtrl` and the loading screen's entities.
void registerLoadingScreen(tr::World& world);

}  // namespace game
