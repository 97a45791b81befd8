#pragma once
// The turret's pure rules: the upgrade step, the sell refund, the shot cadence and the lead.
#include <string>

namespace game {

// The part of a turret's record that an upgrade rewrites.
struct TurretStats {
    double mindamage = 0;
    double difference = 0;
    double range = 0;
    double rate = 1;
    double freeze = 0;
    double freezefor = 0;
    double stunfor = 0;
    double overtime = 0;
    double price = 0;
    double level = 1;
};

// The highest level a turret reaches.
inline constexpr double kMaxTurretLevel = 5;
// The fire rate never grows beyond this.
inline constexpr double kMaxTurretRate = 20;
// Lead frames are distance / this, whatever the projectile's real speed.
inline constexpr double kLeadDivisor = 24;

// Rounds to the nearest whole number, an exact half to the even neighbour (172.5 -> 172).
double roundHalfEven(double v);

// The stats one upgrade gives, each computed from its current value in the upgrade's order.
TurretStats upgradedStats(const TurretStats& s);

// Price of the next upgrade for a turret of this price.
double upgradePrice(double price);

// Gold paid back when a turret of this price is sold.
double sellRefund(double price);

// Frames between two shots at this rate while a target stays in range.
int framesBetweenShots(double rate);

// Where a shot aims at a target at (tx, ty) moving at `roadSpeed` toward `direction` degrees,
// `distance` pixels from the turret.
struct AimPoint {
    double x = 0, y = 0;
};
AimPoint leadAim(double tx, double ty, double roadSpeed, double direction, double distance);

// A whole number as the game writes it ("$" captions, the level number).
std::string wholeNumberText(double v);

}  // namespace game
