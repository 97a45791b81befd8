/*
 * Turns a turret's kind and stats into the figures a player reads, and those into text lines.
 * figuresOf does the arithmetic for both the present and the upgraded stats, so an upgrade's
 * changes are found by comparing two results of the same calculation. Frame counts become seconds
 * at 60 frames each.
 */
#include "aids/turret_figures.h"

#include <cmath>
#include <cstdio>

#include "enemies/enemy.h"
#include "runtime/number_text.h"

namespace aids {

namespace {

std::string whole(double v) {
    return tr::wholeNumberText(v);
}

std::string damageText(const TurretFigures& f) {
    return whole(f.minDamage) + "-" + whole(f.maxDamage);
}

// A slow as the share of an android's speed it takes, the way a player sees it on the road.
std::string effectOf(const game::TurretKind& kind, const game::TurretStats& s) {
    // The checks run in order and the first that holds gives the only effect named. The kind must
    // hand the effect out and the stat must be above zero.
    if ((kind.handed & game::kHandsFreeze) && s.freeze > 0) {
        char share[16];
        // A freeze of half the walking speed prints 50%; one above the full speed is capped at
        // 100%.
        std::snprintf(share, sizeof share, "%.0f%%",
                      std::min(1.0, s.freeze / game::kAndroidTraits.walkSpeed) * 100);
        return "Slows " + std::string(share) + " for " + secondsText(s.freezeFrames / 60);
    }
    if ((kind.handed & game::kHandsStun) && s.stunFrames > 0)
        return "Stuns for " + secondsText(s.stunFrames / 60);
    if ((kind.handed & game::kHandsOvertime) && s.poison > 0) {
        // A run ticks until the android's counter reaches its end, from 1.
        const double ticks = game::kAndroidTraits.poisonRunEnd - 1;
        return "Poison " + whole(std::floor(s.poison / game::kPoisonDose)) + " x " + whole(ticks) +
               " over " + secondsText(ticks * game::kPoisonTickFrames / 60);
    }
    return "";
}

}  // namespace

std::string secondsText(double seconds) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%.1f", seconds);
    std::string s = buf;
    // Drops a bare ".0": 2.0 becomes "2 s", while 1.5 stays "1.5 s".
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s + " s";
}

TurretFigures figuresOf(const game::TurretKind& kind, const game::TurretStats& s) {
    TurretFigures f;
    f.name = kind.name;
    f.level = s.level;
    f.price = s.price;
    f.minDamage = s.minDamage;
    // A shot adds floor(random below `difference`), so the top is one less than the sum.
    f.maxDamage = s.minDamage + std::max(0.0, s.damageSpread - 1);
    f.range = s.range;
    f.secondsBetweenShots = game::framesBetweenShots(s.rate) / 60.0;
    f.effect = effectOf(kind, s);
    return f;
}

std::vector<std::string> figureLines(const TurretFigures& f) {
    std::vector<std::string> out = {"Damage " + damageText(f), "Range " + whole(f.range),
                                    "Shot every " + secondsText(f.secondsBetweenShots)};
    if (!f.effect.empty()) out.push_back(f.effect);
    return out;
}

std::vector<std::string> upgradeChangeLines(const game::TurretKind& kind,
                                            const game::TurretStats& stats) {
    // Returning here keeps upgradedStats from being asked for a level past the last.
    if (stats.level >= game::kMaxTurretLevel) return {};
    const TurretFigures now = figuresOf(kind, stats);
    const TurretFigures next = figuresOf(kind, game::upgradedStats(stats));
    std::vector<std::string> out;
    if (now.minDamage != next.minDamage || now.maxDamage != next.maxDamage)
        out.push_back("Damage " + damageText(now) + " > " + damageText(next));
    if (now.range != next.range)
        out.push_back("Range " + whole(now.range) + " > " + whole(next.range));
    if (now.secondsBetweenShots != next.secondsBetweenShots)
        out.push_back("Shot every " + secondsText(now.secondsBetweenShots) + " > " +
                      secondsText(next.secondsBetweenShots));
    // An effect is compared as finished text, and only the new one is shown.
    if (now.effect != next.effect) out.push_back(next.effect);
    return out;
}

}  // namespace aids
