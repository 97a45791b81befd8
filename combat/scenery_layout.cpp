#include "combat/scenery_layout.h"

#include "combat/combat_kinds.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// Kept clear of the roads, of the HUD along the top (y < 40) and of the build bar along the
// bottom (y > 400); mist starts beside the road and then drifts where it will.
constexpr SceneryPlacement kPlacements[] = {
    // Easy: a green meadow of trees and rocks.
    {"rm_easy2", "tree", 80, 200},
    {"rm_easy2", "tree", 110, 330},
    {"rm_easy2", "tree", 330, 200},
    {"rm_easy2", "tree", 380, 90},
    {"rm_easy2", "tree", 560, 260},
    {"rm_easy2", "tree", 750, 220},
    {"rm_easy2", "rock", 60, 140},
    {"rm_easy2", "rock", 270, 360},
    {"rm_easy2", "rock", 520, 380},
    {"rm_easy2", "rock", 590, 100},
    {"rm_easy2", "rock", 720, 80},

    // Medium: dry autumn ground, mostly rocks, a few trees and drifting mist.
    {"rm_medium2", "rock", 50, 200},
    {"rm_medium2", "rock", 230, 250},
    {"rm_medium2", "rock", 440, 260},
    {"rm_medium2", "rock", 450, 90},
    {"rm_medium2", "rock", 630, 220},
    {"rm_medium2", "rock", 760, 380},
    {"rm_medium2", "tree", 250, 130},
    {"rm_medium2", "tree", 620, 110},
    {"rm_medium2", "mist", 230, 220},
    {"rm_medium2", "mist", 630, 250},

    // Hard: the winter field, snowy trees and rocks under the white wash.
    {"rm_hard3", "winterdrawer", 0, 0},
    {"rm_hard3", "tree", 30, 290},
    {"rm_hard3", "tree", 200, 280},
    {"rm_hard3", "tree", 420, 240},
    {"rm_hard3", "tree", 440, 100},
    {"rm_hard3", "tree", 610, 230},
    {"rm_hard3", "tree", 760, 360},
    {"rm_hard3", "rock", 180, 144},
    {"rm_hard3", "rock", 150, 380},
    {"rm_hard3", "rock", 300, 380},
    {"rm_hard3", "rock", 620, 60},
    {"rm_hard3", "rock", 760, 165},

    // Extreme: a scorched volcanic plain of rocks under drifting smoke.
    {"rm_extreme3", "rock", 100, 170},
    {"rm_extreme3", "rock", 120, 330},
    {"rm_extreme3", "rock", 380, 70},
    {"rm_extreme3", "rock", 380, 170},
    {"rm_extreme3", "rock", 400, 330},
    {"rm_extreme3", "rock", 650, 200},
    {"rm_extreme3", "rock", 700, 330},
    {"rm_extreme3", "rock", 720, 60},
    {"rm_extreme3", "mist", 110, 260},
    {"rm_extreme3", "mist", 380, 200},
    {"rm_extreme3", "mist", 680, 300},
};

}  // namespace

std::span<const SceneryPlacement> sceneryPlacements() {
    return kPlacements;
}

void placeScenery(tr::World& world) {
    for (const SceneryPlacement& p : kPlacements)
        world.screens().add({p.screen, {{p.kind, p.x, p.y}}});
}

}  // namespace game
