#pragma once
// The sprites the game's code draws by name, beside those its kinds and tables name, turned
// into ids in one place. Ids come from the manifest compiled into the game and never change
// while it runs, so one table serves every world.
#include "runtime/draw/sprites.h"

namespace game {

struct DrawnSprites {
    tr::SpriteId money, shield;  // the HUD's gold and lives icons
    tr::SpriteId healthBar;      // over every enemy, a frame per step of its hit points
    tr::SpriteId wings, frozenWings;
    tr::SpriteId starUnlit, starLit;  // an achievement's star, on its screen and its toast
    tr::SpriteId redTurret;           // the look a build button shows while pointed at
};

// The table, found at the first call.
const DrawnSprites& drawnSprites();

}  // namespace game
