#pragma once
// The game's art for the window's --bench-sprites crowd and legend: a mix of sprite sizes
// and frame counts as on a busy battlefield, and every font the game draws with.
#include "runtime/sdl/bench_sprites.h"

inline tr::sdl::BenchLooks gameBenchLooks() {
    return {
        .sprites = {"spr_android", "spr_boss_tank", "spr_redturret", "spr_explosion",
                    "spr_aircraft", "spr_piercing", "spr_snowflake", "spr_hand"},
        .fonts = {"fnt_smalltext", "fnt_bigtext", "fnt_topUI", "fnt_Achievements", "fnt_achtext",
                  "fnt_achpopup", "fnt_achpopup2", "fnt_achpopup3", "fnt_hit", "fnt_hit4",
                  "fnt_hit8", "fnt_hit11"},
        .centredFont = "fnt_topUI",
    };
}
