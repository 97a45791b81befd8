#pragma once
// The turret's arithmetic: the upgrade step, the sell refund, the shot cadence and the lead.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/space/geometry.h"

namespace game {

// The part of a turret's record that an upgrade rewrites.
struct TurretStats {
    double minDamage = 0;     // smallest damage of a shot
    double damageSpread = 0;  // a shot adds floor(random up to this)
    double range = 0;         // targeting radius in pixels
    double rate = 1;          // about the shots per 60 frames
    double freeze = 0;        // slow handed to the shot, pixels per frame
    double freezeFrames = 0;  // slow's length in frames
    double stunFrames = 0;    // stun's length in frames
    double poison = 0;        // poison strength
    double price = 0;         // paid at placement; base of upgrade price and refund
    double level = 1;         // 1 to 5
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

// Frames between two shots at this rate while a target stays in range: 0 for a rate below 0
// (it fires every frame), infinity for 0 or not a number (it never fires again).
double framesBetweenShots(double rate);

// Whether (x2, y2) is further than `range` from (x1, y1) by tr::pointDistance: always its
// answer, without the distance itself where the two sides alone settle it.
bool beyondRange(double x1, double y1, double x2, double y2, double range);

// tr::pointDirection remembered for the inputs of its last call, which are compared bit for bit
// (0 and -0 give different directions): a target standing still keeps its angle without another
// atan2.
class DirectionMemo {
  public:
    double operator()(double x1, double y1, double x2, double y2) {
        const Key key{bitsOf(x1), bitsOf(y1), bitsOf(x2), bitsOf(y2)};
        if (!known_ || key != key_) {
            key_ = key;
            known_ = true;
            direction_ = tr::pointDirection(x1, y1, x2, y2);
        }
        return direction_;
    }

  private:
    using Key = std::array<std::uint64_t, 4>;
    // What std::bit_cast does; the browser toolchain's library has no bit_cast.
    static std::uint64_t bitsOf(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    Key key_{};
    bool known_ = false;
    double direction_ = 0;
};

// Where a shot aims at a target at (tx, ty) moving at `roadSpeed` toward `direction` degrees,
// `distance` pixels from the turret.
struct AimPoint {
    double x = 0, y = 0;  // screen coordinates
};
AimPoint leadAim(double tx, double ty, double roadSpeed, double direction, double distance);

// Whole numbers ("$" captions, the level number) are written by tr::wholeNumberText.

// A price caption: "$" and then the text.
std::string dollarText(const std::string& amount);

}  // namespace game
