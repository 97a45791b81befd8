#pragma once
// What a player wants to know about a turret, worked out from the turret table and the upgrade
// step, so the tooltips never hold a figure of their own.
#include <string>
#include <vector>

#include "turrets/turret_kinds.h"

namespace aids {

// One turret's figures at one level.
struct TurretFigures {
    std::string name;
    double level = 1;
    double price = 0;  // what the turret cost at this level (the base of its upgrade and refund)
    double minDamage = 0, maxDamage = 0;
    double range = 0;
    double secondsBetweenShots = 0;
    std::string effect;  // "" for a kind that only deals damage
};

TurretFigures figuresOf(const game::TurretKind& kind, const game::TurretStats& stats);

// Seconds as the tooltips write them: "2.5 s", "1 s".
std::string secondsText(double seconds);

// The lines of a turret's figures: damage, range, time between shots, effect if any.
std::vector<std::string> figureLines(const TurretFigures& f);

// What the next upgrade of a turret with these stats changes, one short line per figure that
// changes ("Damage 12-16 > 14-18"); empty at the top level.
std::vector<std::string> upgradeChangeLines(const game::TurretKind& kind,
                                            const game::TurretStats& stats);

}  // namespace aids
