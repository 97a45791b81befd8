/*
 * Runs the wait before a match with two controllers that share the text and the creation of Start.
 * The first asks for a banner and brings Start after a delay; the second goes to the chosen
 * battlefield when the timer set in the screen's data runs out. That choice is read from the
 * global difficulty flags, so it must be made before this screen opens.
 */
#include "frontend/loading_screen.h"

#include "common/layers.h"
#include "frontend/difficulty_choice.h"
#include "frontend/title_layout.h"
#include "frontend/toggles.h"
#include "runtime/world/world.h"

namespace game {

namespace {

constexpr double kStatsStartDelay = 150;
// objLoadingCtrl's timers, armed by the screen: it leaves the Start button to objStatsCtrl
// (a second one on top would act twice) and moves on by itself after ten seconds.
constexpr double kLoadingMoveOn = 600;

}  // namespace

void LoadingText::onDraw(tr::Draw& d) {
    d.setColor(tr::colors::white);
    d.setFont("fnt_topUI");
    d.setHalign(tr::HAlign::Center);
    d.text(tr::kScreenWidth / 2.0, tr::kScreenHeight - 60.0, "Loading");
    d.setColor(tr::colors::black);
}

void LoadingText::createStart() {
    world().create("objStart", tr::kScreenWidth / 2.0, tr::kScreenHeight - 5.0);
}

void StatsController::onCreate() {
    tr::Advertising& ads = world().ads();
    ads.hide(0);
    ads.hide(1);
    // Banner arguments differ by system; on any other system none is requested.
    switch (world().device().os()) {
        case tr::Os::Android:
            ads.banner(200, 0, 1);
            break;
        case tr::Os::Ios:
            ads.banner(1, 1, 1);
            break;
        case tr::Os::Other:
            break;
    }
    setTimer(0, kStatsStartDelay);
}

void StatsController::onTimer(int timer) {
    if (timer == 0) createStart();
}

void LoadingController::onTimer(int timer) {
    if (timer == 0) {
        // Runs only if the placer arms timer 0; the loading screen below arms timer 1 alone.
        createStart();
    } else if (timer == 1) {
        world().audio().stopAll();
        // With no difficulty flag at 1 the screen stays, though its sound has already stopped.
        if (const char* screen = chosenBattlefield(world().globals())) world().gotoScreen(screen);
    }
}

void registerLoadingScreen(tr::World& world) {
    world.defineKind<StatsController>("objStatsCtrl", {.layer = layer::kMenu});
    world.defineKind<LoadingController>("objLoadingCtrl", {.layer = layer::kMenu});
    world.screens().add({kLoadingScreen,
                         {{"title_backdrop", 0, 0},
                          {"objStatsCtrl", 0, 0},
                          {.kind = "objLoadingCtrl", .timers = {{1, kLoadingMoveOn}}}}});
    placeToggles(world, kLoadingScreen, title_layout::kTogglesX, title_layout::kTogglesY);
}

}  // namespace game
