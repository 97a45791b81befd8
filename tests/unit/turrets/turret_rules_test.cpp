// The turret's arithmetic: upgrade step, refund, cadence and lead, against the turret table.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "runtime/space/geometry.h"
#include "turrets/turret_kinds.h"
#include "turrets/turret_rules.h"

namespace {

using game::TurretStats;

// The stats of a kind at levels 1 to 5, by repeated upgrades from its start row.
std::vector<TurretStats> levelsOf(const char* kind) {
    // A missing kind is recorded as a failure without ending the test, and the next line falls
    // back to default stats. The result therefore holds five entries either way, and callers can
    // index 0 to 4 without checking.
    const game::TurretKind* k = game::findTurretKind(kind);
    EXPECT_NE(k, nullptr) << kind;
    std::vector<TurretStats> out{k ? k->start : TurretStats{}};
    // Each level is computed from the already rounded level before it, so rounding carries
    // forward. Prices from 150 run 172.5 to 172, 197.8 to 198, 227.7 to 228 and 262.2 to 262.
    for (int i = 0; i < 4; ++i) out.push_back(game::upgradedStats(out.back()));
    return out;
}

// Halves go down or up depending on which neighbour is even: 172.5 gives 172, but 173.5 gives 174.
// The 172.5 and 264.5 rows are prices the upgrade table meets, from 150 x 1.15 and 230 x 1.15.
TEST(RoundHalfEven, TakesHalvesToTheEvenNeighbour) {
    struct Case {
        double in, out;
    } cases[] = {{172.5, 172}, {264.5, 264}, {173.5, 174}, {0.5, 0},     {1.5, 2},
                 {2.4999, 2},  {2.5001, 3},  {0, 0},       {139.1, 139}, {-0.5, -0}};
    for (const auto& c : cases) EXPECT_EQ(game::roundHalfEven(c.in), c.out) << c.in;
}

// One kind's expected money values. Index i in each list stands for level i + 1; upgrades has one
// entry fewer because level 5 has no next level.
struct PriceRow {
    const char* kind;
    std::vector<double> prices;    // levels 1 to 5
    std::vector<double> upgrades;  // upgrade price shown at levels 1 to 4
    std::vector<double> refunds;   // levels 1 to 5
    double paidForLevel5;
};

// The rows fit an upgrade price of a quarter of the current price and a refund of four fifths of
// it, both rounded down: 115 gives 28 from 28.75 and 92, and 132 gives 33 and 105 from 105.6.
TEST(UpgradeTable, PricesUpgradePricesRefundsAndTotalsByKind) {
    const PriceRow rows[] = {
        {"piercing_cannon",
         {100, 115, 132, 152, 175},
         {25, 28, 33, 38},
         {80, 92, 105, 121, 140},
         224},
        {"freezing_cannon",
         {100, 115, 132, 152, 175},
         {25, 28, 33, 38},
         {80, 92, 105, 121, 140},
         224},
        {"posion_cannon",
         {150, 172, 198, 228, 262},
         {37, 43, 49, 57},
         {120, 137, 158, 182, 209},
         336},
        {"stuning_cannon",
         {200, 230, 264, 304, 350},
         {50, 57, 66, 76},
         {160, 184, 211, 243, 280},
         449},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        auto levels = levelsOf(r.kind);
        // The running total starts with the purchase and adds the upgrade price of each level
        // being left. For the piercing cannon that is 100 + 25 + 28 + 33 + 38 = 224, more than the
        // level 5 price of 175.
        double paid = levels[0].price;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(levels[i].level, i + 1);
            EXPECT_EQ(levels[i].price, r.prices[i]) << "level " << i + 1;
            EXPECT_EQ(game::sellRefund(levels[i].price), r.refunds[i]) << "level " << i + 1;
            // levels[4] is the last one, so its upgrade price is neither looked up nor added to
            // the total.
            if (i < 4) {
                EXPECT_EQ(game::upgradePrice(levels[i].price), r.upgrades[i]) << "level " << i + 1;
                paid += game::upgradePrice(levels[i].price);
            }
        }
        EXPECT_EQ(paid, r.paidForLevel5);
    }
}

TEST(UpgradeTable, DearKindsFollowTheSameFormulasFromTheirStartPrices) {
    struct Row {
        const char* kind;
        std::vector<double> prices;
    } rows[] = {{"teleporter", {1200, 1380, 1587, 1825, 2099}},
                {"ultimatron", {5000, 5750, 6612, 7604, 8745}}};
    // 5750 x 1.15 = 6612.5 in double precision lies just below the half, so it rounds down.
    for (const auto& r : rows) {
        auto levels = levelsOf(r.kind);
        // The index in the failure message counts from 0, so 0 means level 1.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(levels[i].price, r.prices[i]) << r.kind << " " << i;
    }
}

// The damage columns fit growth by a tenth rounded up, 3 to 3.3 to 4, while range fits 7 percent
// rounded to nearest, 130 to 139.1 to 139. Freeze reaches 1 at level 2 and stays there.
TEST(UpgradeTable, FreezingCannonStatsByLevel) {
    struct Row {
        double mindamage, difference, range, rate, frames, freeze, freezefor;
    } rows[] = {{3, 5, 130, 0.8, 74, 0.8, 90},
                {4, 6, 139, 0.92, 65, 1, 99},
                {5, 7, 149, 1.058, 56, 1, 109},
                {6, 8, 159, 1.2167, 49, 1, 120},
                {7, 9, 170, 1.399205, 42, 1, 132}};
    auto levels = levelsOf("freezing_cannon");
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 1);
        const auto& s = levels[i];
        EXPECT_EQ(s.minDamage, rows[i].mindamage);
        EXPECT_EQ(s.damageSpread, rows[i].difference);
        EXPECT_EQ(s.range, rows[i].range);
        // The rate is carried on unrounded through repeated multiplication, so it is compared with
        // a tolerance; the rounded fields are compared exactly.
        EXPECT_NEAR(s.rate, rows[i].rate, 1e-9);
        EXPECT_EQ(game::framesBetweenShots(s.rate), rows[i].frames);
        EXPECT_EQ(s.freeze, rows[i].freeze);
        EXPECT_EQ(s.freezeFrames, rows[i].freezefor);
    }
}

// Rounding up makes tiny floating point excess visible. 650 x 1.1 comes out just above 715 in
// doubles and so becomes 716, while 150 x 1.1 gives 165.
TEST(UpgradeTable, UltimatronRunsFromTheFormulasInDoublePrecision) {
    auto levels = levelsOf("ultimatron");
    const double mindamage[] = {650, 716, 788, 867, 954};
    const double difference[] = {150, 165, 182, 201, 222};
    const double freezefor[] = {300, 330, 363, 399, 439};
    const double freeze[] = {0.75, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(levels[i].minDamage, mindamage[i]) << i;
        EXPECT_EQ(levels[i].damageSpread, difference[i]) << i;
        EXPECT_EQ(levels[i].freezeFrames, freezefor[i]) << i;
        EXPECT_EQ(levels[i].freeze, freeze[i]) << i;
    }
}

TEST(UpgradeTable, RangesStunAndPoisonByLevel) {
    struct Row {
        const char* kind;
        // A pointer to member lets one loop check a different field in each row.
        double TurretStats::*field;
        std::vector<double> values;
    } rows[] = {
        {"piercing_cannon", &TurretStats::range, {130, 139, 149, 159, 170}},
        {"posion_cannon", &TurretStats::range, {145, 155, 166, 178, 190}},
        {"stuning_cannon", &TurretStats::range, {135, 144, 154, 165, 177}},
        {"teleporter", &TurretStats::range, {90, 96, 103, 110, 118}},
        {"ultimatron", &TurretStats::range, {90, 96, 103, 110, 118}},
        {"stuning_cannon", &TurretStats::stunFrames, {90, 99, 109, 120, 132}},
        {"posion_cannon", &TurretStats::poison, {35, 42, 50, 60, 72}},
        // Fields a kind does not use stay 0.
        {"piercing_cannon", &TurretStats::freeze, {0, 0, 0, 0, 0}},
        {"teleporter", &TurretStats::poison, {0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        auto levels = levelsOf(r.kind);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(levels[i].*r.field, r.values[i]) << r.kind << " " << i;
    }
}

// The cap applies to the result of the step: 18 x 1.15 would be 20.7 and becomes 20. Below the cap
// 0.4 becomes 0.46, which rounding to a whole number would have turned into 0.
TEST(UpgradeStep, RateIsCappedAtTwentyAndNotRounded) {
    TurretStats s;
    s.rate = 18;
    EXPECT_EQ(game::upgradedStats(s).rate, 20);
    s.rate = 0.4;
    EXPECT_DOUBLE_EQ(game::upgradedStats(s).rate, 0.46);
}

// The positive rates fit 60 / rate rounded up, less one. A rate of 0.4 gives 150 - 1 = 149, and
// 0.65 gives 92.3, then 93 - 1 = 92. Zero and NaN mean no shot ever comes, and a negative rate
// gives a wait of 0.
TEST(Cadence, FramesBetweenShotsByRate) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Case {
        double rate;
        double frames;
    } cases[] = {{0, kNever},
                 {std::numeric_limits<double>::quiet_NaN(), kNever},
                 {-1, 0},
                 {0.4, 149},
                 {0.5, 119},
                 {0.65, 92},
                 {0.8, 74},
                 {1, 59},
                 {20, 2},
                 {0.4 * 1.15 * 1.15 * 1.15 * 1.15, 85},
                 {0.5 * 1.15 * 1.15 * 1.15 * 1.15, 68},
                 {0.65 * 1.15 * 1.15 * 1.15 * 1.15, 52}};
    for (const auto& c : cases) EXPECT_EQ(game::framesBetweenShots(c.rate), c.frames) << c.rate;
}

// The rows fit one frame of lead per 24 px of distance, with the target moving speed px in each.
// At distance 48 and speed 1.5 that is 2 frames and 3 px, so walking down moves y from 196 to 199.
TEST(Lead, AimsAheadAlongTheTargetsDirection) {
    struct Case {
        double tx, ty, speed, direction, distance, ax, ay;
    } cases[] = {
        {196, 100, 1.5, 0, 96, 202, 100},    // walking right: 4 frames of lead, 6 px ahead
        {100, 196, 1.5, 90, 96, 100, 190},   // walking up the screen: y falls
        {100, 196, 1.5, 270, 48, 100, 199},  // walking down
        {150, 150, 0, 45, 200, 150, 150},    // no road speed: aimed where it stands
    };
    for (const auto& c : cases) {
        auto a = game::leadAim(c.tx, c.ty, c.speed, c.direction, c.distance);
        // A tolerance is needed because the sine and cosine of right angles in radians are not
        // exactly 0 in doubles.
        EXPECT_NEAR(a.x, c.ax, 1e-9);
        EXPECT_NEAR(a.y, c.ay, 1e-9);
    }
}

// The range test takes shortcuts; its answer must be the measured distance's, bit for bit, at
// the very edge of the range too.
TEST(Range, BeyondRangeAnswersAsTheMeasuredDistance) {
    // The reference answer is the plain strict comparison: a target exactly at the range is not
    // beyond it, and a NaN on either side gives false.
    auto measured = [](double x1, double y1, double x2, double y2, double range) {
        return tr::pointDistance(x1, y1, x2, y2) > range;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The rows cover the neighbouring doubles on both sides of a 3-4-5 distance, zero and negative
    // ranges, NaN and infinity. The last ones have squares that overflow (1e308) or vanish to zero
    // (5e-324), where comparing squared distances can differ from comparing distances.
    struct Case {
        double x1, y1, x2, y2, range;
    } cases[] = {
        {0, 0, 3, 4, 5},
        {0, 0, 3, 4, std::nextafter(5.0, 0.0)},
        {0, 0, 3, 4, std::nextafter(5.0, 9.0)},
        {10, 10, 140, 10, 130},
        {10, 10, 10, std::nextafter(140.0, 200.0), 130},
        {100, 100, 100, 100, 0},
        {100, 100, 101, 100, 0},
        {0, 0, 0.3, 0.4, 0.5},
        {0, 0, 1, 1, -1},
        {0, 0, 1, 1, nan},
        {0, 0, 1, 1, inf},
        {0, 0, inf, 1, 130},
        {0, 0, nan, 1, 130},
        {0, 0, inf, 1, inf},
        {0, 0, 1e308, 1e308, inf},
        {0, 0, 1e308, 1e308, 1e308},
        {5e-324, 0, 0, 5e-324, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::beyondRange(c.x1, c.y1, c.x2, c.y2, c.range),
                  measured(c.x1, c.y1, c.x2, c.y2, c.range))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " range " << c.range;

    // Points scattered about the edge of the turrets' ranges, and some right on it.
    std::mt19937_64 rng(7);
    // near is a relative offset, so at range 130 it shifts a point by at most about 1.3e-7 px.
    std::uniform_real_distribution<double> angle(0, 2 * tr::kPi), near(-1e-9, 1e-9);
    std::uniform_real_distribution<double> spot(0, 800);
    int disagreements = 0;
    for (double range : {90.0, 130.0, 139.0, 145.0, 96.3, 1.0, 2.5}) {
        for (int i = 0; i < 20000; ++i) {
            const double x = spot(rng), y = spot(rng), a = angle(rng);
            // Odd rounds land just inside or just outside the range; even rounds use the range
            // itself, leaving only the rounding of the coordinates to decide the side.
            const double r = range * (1 + (i % 2 ? near(rng) : 0));
            const double tx = x + r * std::cos(a), ty = y - r * std::sin(a);
            // Mismatches are counted and checked once at the end, so a broken shortcut reports one
            // number rather than up to 140000 separate failures.
            if (game::beyondRange(x, y, tx, ty, range) != measured(x, y, tx, ty, range))
                ++disagreements;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// The remembered direction is the one worked out afresh, bit for bit, through repeats, moves
// and the signed zeros that send atan2 the other way.
TEST(Range, DirectionMemoGivesTheFreshDirection) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The order matters, since each call meets what the one before left in the memo. Rows repeat,
    // move by one pixel and return. The zero rows differ only in sign, which == cannot see, and
    // the NaN row repeats although NaN never equals itself.
    struct Case {
        double x1, y1, x2, y2;
    } calls[] = {
        {100, 100, 150, 80}, {100, 100, 150, 80}, {100, 100, 150, 81}, {100, 100, 150, 80},
        {0.0, 0, 0.0, 0},    {0.0, 0, -0.0, 0},   {-0.0, 0, 0.0, 0},   {0, 0.0, 0, -0.0},
        {0, 0, nan, 3},      {0, 0, nan, 3},      {5, 5, 5, 5},        {5, 5, 5, 5},
    };
    // One memo serves the whole sequence; a new one per call would never have anything to
    // remember.
    game::DirectionMemo memo;
    for (const auto& c : calls) {
        const double fresh = tr::pointDirection(c.x1, c.y1, c.x2, c.y2);
        const double remembered = memo(c.x1, c.y1, c.x2, c.y2);
        // The bits are compared because == treats 0.0 and -0.0 as equal and a NaN as different
        // from itself.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(remembered), std::bit_cast<std::uint64_t>(fresh))
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

// The predicate says which names are declared. Whole vectors are compared, so the order of the
// names counts as well as which ones survive.
TEST(BlockingContacts, LeavesOutNamesThatAreNotDeclared) {
    auto onlyFamilies = [](const std::string& n) { return n.find("_parent") != std::string::npos; };
    auto names = game::blockingContactNames(game::kBlockedByAll, onlyFamilies);
    EXPECT_EQ(names, (std::vector<std::string>{"turret_parent", "btn_parent"}));
    auto all = [](const std::string&) { return true; };
    EXPECT_EQ(
        game::blockingContactNames(game::kBlockedByAllButScenery, all),
        (std::vector<std::string>{"turret_parent", "path_marker", "btn_parent", "btn_nextwave"}));
}

}  // namespace
