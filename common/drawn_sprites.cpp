/*
 * Looks the sprite names up once, in a function-local static built at the first call; later calls
 * return the same table without searching again.
 */
#include "common/drawn_sprites.h"

namespace game {

const DrawnSprites& drawnSprites() {
    static const DrawnSprites table{
        .money = tr::spriteId("sprMoney"),
        .shield = tr::spriteId("sprShield"),
        .healthBar = tr::spriteId("spr_glow"),
        .wings = tr::spriteId("spr_wings"),
        .frozenWings = tr::spriteId("spr_wings_ghost"),
        .starUnlit = tr::spriteId("SprAchieve0"),
        .starLit = tr::spriteId("SprAchieve1"),
        .redTurret = tr::spriteId("spr_redturret"),
    };
    return table;
}

}  // namespace game
