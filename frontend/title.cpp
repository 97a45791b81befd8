#include "frontend/title.h"

#include "common/sound_volumes.h"
#include "frontend/title_layout.h"
#include "profile/profile.h"
#include "runtime/world.h"

namespace game {

void Title::onCreate() {
    tr::World& w = world();
    tr::Globals& g = w.globals();
    w.leaderboard().signIn();
    if (w.device().os() == tr::Os::Ios) w.ads().banner(0, 0, 0);
    // The sprite font's glyph sheet starts at '!' (code 33) in its frame 0.
    g["spritefont"] = w.renderer().buildSpriteFont(tr::spriteId("spr_font_glyphs"), 33, 2);
    g["arcadeselected"] = 0;
    g["sendwave"] = 0;
    g["buy"] = w.device().deviceClass() == tr::DeviceClass::Phone ? 0 : 1;
    w.audio().setVolume(sounds::kAircraftDrone, 0.1);
    w.audio().loop("sndMenu");
    w.audio().stop("sndInGame");
    g["gonextwave"] = 0;
    profile::readSettingsAndAchievements(w);
    for (const char* flag :
         {"stunturretach", "redturretach", "blueturretach", "greenturretach", "waveach",
          "goldinmatch", "upgradeach", "easyach", "mediumach", "hardach", "extremeach"})
        g[flag] = 0;
    w.audio().setGlobalVolume(g["soundon"]);
    for (const char* counter : {"soldiercounter", "elitecounter", "bosscounter"}) g[counter] = 0;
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
            return;
    }
    d.text(740, 5, version);
}

}  // namespace game
