#include "frontend/toggles.h"

#include <memory>

#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "common/layers.h"
#include "common/screens.h"
#include "common/sound_volumes.h"
#include "frontend/loading_screen.h"
#include "profile/profile.h"
#include "runtime/world/world.h"

namespace game {

using ToggleAction = void (*)(tr::World&);

struct ToggleRow {
    const char* kind;
    const char* mirror;
    const char* onSprite;
    const char* offSprite;
    ToggleAction turnOn;   // run with the mirror at 0
    ToggleAction turnOff;  // run with the mirror at 1
};

namespace {

void click(tr::World& w) {
    w.audio().play("snd_button1");
}

void setSetting(tr::World& w, const char* mirror, const char* key, double value) {
    w.globals()[mirror] = value;
    profile::writeKey(w, "Settings", key, value);
}

void soundOn(tr::World& w) {
    click(w);
    gameWide(w, GameWide::SoundOn) = 1;
    w.audio().setVolume(sounds::kFreezingThrow, 0.1);
    profile::writeKey(w, "Settings", "Sound", 1);
    w.audio().setGlobalVolume(gameWide(w, GameWide::SoundOn));
    // The menu music is not started again: the title stays silent until the next start-up.
    if (w.screenName() != kTitleScreen && w.screenName() != kLoadingScreen)
        w.audio().loop("sndInGame");
}

void soundOff(tr::World& w) {
    // Turning sound off is silent: no click.
    gameWide(w, GameWide::SoundOn) = 0;
    w.audio().setVolume(sounds::kPiercingShot, 0);
    profile::writeKey(w, "Settings", "Sound", 0);
    w.audio().setGlobalVolume(gameWide(w, GameWide::SoundOn));
    w.audio().stopAll();
}

void graphicsOn(tr::World& w) {
    click(w);
    setSetting(w, "graphics", "Graphics", 1);
}

void graphicsOff(tr::World& w) {
    click(w);
    setSetting(w, "graphics", "Graphics", 0);
}

constexpr ToggleRow kRows[] = {
    {.kind = "btn_mute",
     .mirror = "soundon",
     .onSprite = "spr_volume_on",
     .offSprite = "spr_volume_off",
     .turnOn = soundOn,
     .turnOff = soundOff},
    {.kind = "btn_gfx",
     .mirror = "graphics",
     .onSprite = "spr_gfx_on",
     .offSprite = "spr_gfx_off",
     .turnOn = graphicsOn,
     .turnOff = graphicsOff},
};

}  // namespace

SettingToggle::SettingToggle(const ToggleRow& row, const tr::Globals& globals)
    : row_(row),
      on_(tr::spriteId(row.onSprite)),
      off_(tr::spriteId(row.offSprite)),
      mirror_(globals.slot(row.mirror)) {}

void SettingToggle::onCreate() {
    setSprite(on_);
    frame = 0;
    animationRate = 0;
}

void SettingToggle::onLeftRelease() {
    // A value that is neither 0 nor 1 (an edited profile) leaves the toggle without effect.
    const double value = world().globals()[row_.mirror];
    if (value == 0)
        row_.turnOn(world());
    else if (value == 1)
        row_.turnOff(world());
}

void SettingToggle::onDraw(tr::Draw& d) {
    drawSelf(d);
    const double value = world().globals().at(mirror_);
    if (value == 1)
        setSprite(on_);
    else if (value == 0)
        setSprite(off_);
}

void registerToggles(tr::World& world) {
    // Members of btn_parent: a press on one keeps the turret selection, and turrets keep off it.
    for (const ToggleRow& row : kRows)
        world.defineKind<SettingToggle>(
            row.kind,
            {.families = {family::kControls}, .sprite = row.onSprite, .layer = layer::kControls},
            [&row, &world] { return std::make_unique<SettingToggle>(row, world.globals()); });
}

void placeToggles(tr::World& world, const char* screen, double x, double y) {
    world.screens().add({screen, {{"btn_mute", x, y}, {"btn_gfx", x + kToggleStep, y}}});
}

}  // namespace game
