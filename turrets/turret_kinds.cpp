/*
 * Scans the kind table by exact name; the row returned is static.
 */
#include "turrets/turret_kinds.h"

namespace game {

const TurretKind* findTurretKind(const std::string& kind) {
    for (const auto& k : kTurretKinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

}  // namespace game
