#include "turrets/turret_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/space/geometry.h"

namespace game {

double roundHalfEven(double v) {
    double down = std::floor(v);
    double rest = v - down;
    if (rest < 0.5) return down;
    if (rest > 0.5) return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

TurretStats upgradedStats(const TurretStats& s) {
    TurretStats u = s;
    u.minDamage = std::ceil(s.minDamage * 1.1);
    u.damageSpread = std::ceil(s.damageSpread * 1.1);
    u.range = roundHalfEven(s.range * 1.07);
    u.rate = std::min(s.rate * 1.15, kMaxTurretRate);
    u.freeze = roundHalfEven(s.freeze * 1.07);
    u.freezeFrames = roundHalfEven(s.freezeFrames * 1.1);
    u.stunFrames = roundHalfEven(s.stunFrames * 1.1);
    u.poison = roundHalfEven(s.poison * 1.2);
    u.price = roundHalfEven(s.price * 1.15);
    u.level = s.level + 1;
    return u;
}

double upgradePrice(double price) {
    return std::floor(price * 0.25);
}

double sellRefund(double price) {
    return std::floor(price / 1.25);
}

double framesBetweenShots(double rate) {
    double frames = std::ceil(60.0 / rate) - 1;
    if (std::isnan(frames)) return std::numeric_limits<double>::infinity();
    return std::max(0.0, frames);
}

bool beyondRange(double x1, double y1, double x2, double y2, double range) {
    // The distance is never below the longer side nor above the sum of the sides, and hypot is
    // off by at most an ulp: the margin keeps both shortcuts on the same side of the range as
    // the distance itself. A range below 1 (or not a number) and anything near the edge are
    // measured.
    if (range >= 1) {
        constexpr double kMargin = 1 + 1e-12;
        const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
        if (dx > range * kMargin || dy > range * kMargin) return true;
        if ((dx + dy) * kMargin <= range) return false;
    }
    return tr::pointDistance(x1, y1, x2, y2) > range;
}

AimPoint leadAim(double tx, double ty, double roadSpeed, double direction, double distance) {
    double t = distance / kLeadDivisor;
    double rad = direction * tr::kPi / 180.0;
    return {tx + roadSpeed * t * std::cos(rad), ty - roadSpeed * t * std::sin(rad)};
}

std::string dollarText(const std::string& amount) {
    // Appended rather than "$" + amount, which GCC 12 at -O3 warns about without cause.
    std::string out = "$";
    out += amount;
    return out;
}

}  // namespace game
