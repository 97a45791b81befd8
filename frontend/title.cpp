/*
 * Resets the values shared across the game, reloads the saved profile and starts the menu music
 * whenever the title controller is created; afterwards it only draws two lines of text and listens
 * for one key. The creation steps depend on order: saved settings must be read before the global
 * volume is taken from them.
 */
#include "frontend/title.h"

#include "common/game_wide_values.h"
#include "common/sound_volumes.h"
#include "frontend/title_layout.h"
#include "profile/profile.h"
#include "runtime/world/world.h"

namespace game {

void Title::onCreate() {
    tr::World& w = world();
    tr::Globals& g = w.globals();
    w.leaderboard().signIn();
    if (w.device().os() == tr::Os::Ios) w.ads().banner(0, 0, 0);
    // The sprite font's glyph sheet starts at '!' (code 33) in its frame 0.
    gameWide(g, GameWide::SpriteFont) =
        w.renderer().buildSpriteFont(tr::spriteId("spr_font_glyphs"), 33, 2);
    // Closes a difficulty menu left open by the last visit; the Achievements button clears
    // `achievepopup` in its own creation.
    gameWide(g, GameWide::ArcadeSelected) = 0;
    gameWide(g, GameWide::WaveToPost) = 0;
    // Starts at 0 on phones and at 1 on every other device class.
    gameWide(g, GameWide::ShopOpen) = w.device().deviceClass() == tr::DeviceClass::Phone ? 0 : 1;
    w.audio().setVolume(sounds::kAircraftDrone, 0.1);
    w.audio().loop("sndMenu");
    w.audio().stop("sndInGame");
    gameWide(g, GameWide::NextWaveRequest) = 0;
    profile::readSettingsAndAchievements(w);
    // Clears what the last match left behind, so its turret use, waves and gold do not count
    // towards the next.
    for (GameWide flag :
         {GameWide::StunTurretUsed, GameWide::RedTurretUsed, GameWide::BlueTurretUsed,
          GameWide::GreenTurretUsed, GameWide::WavesReached, GameWide::GoldThisMatch,
          GameWide::UpgradeBought, GameWide::EasyPlayed, GameWide::MediumPlayed,
          GameWide::HardPlayed, GameWide::ExtremePlayed})
        gameWide(g, flag) = 0;
    // The setting itself serves as the volume: 1 is full and 0 silences the menu loop started
    // above.
    w.audio().setGlobalVolume(gameWide(g, GameWide::SoundOn));
    for (GameWide counter : {GameWide::SoldiersKilledThisRun, GameWide::ElitesKilledThisRun,
                             GameWide::BossesKilledThisRun})
        gameWide(g, counter) = 0;
    profile::readStatistics(w);
}

void Title::onKeyPress(tr::Key key) {
    // The back button leaves at once; everything worth keeping is already written.
    if (key == tr::Key::Backspace) world().quit();
}

void Title::onDraw(tr::Draw& d) {
    d.setColor(tr::colors::white);
    d.setFont("fnt_smalltext");
    d.setHalign(tr::HAlign::Left);
    d.text(title_layout::kCreditX, title_layout::kCreditY, kCreditLine);
    const char* version = nullptr;
    switch (world().device().os()) {
        case tr::Os::Android:
            version = "v1.3.3";
            break;
        case tr::Os::Ios:
            version = "v1.0.2";
            break;
        case tr::Os::Other:
            // Returns instead of breaking, so the text call below never gets a null version.
            return;
    }
    d.text(740, 5, version);
}

}  // namespace game
