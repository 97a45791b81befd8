/*
 * Decides when play earns an achievement and carries out the grant. testAchievement gathers the
 * match counters with matchProgress, runs the row's test from kRules and, when it passes, ends in
 * grantInto; grant reaches the same step without a test. The mirror in the world's globals is what
 * makes a grant happen once, so the saved achievements have to be read into the mirrors before the
 * tests run. An AchievementSlots goes with the globals it was built from.
 */
#include "profile/achievement_rules.h"

#include <array>

#include "common/game_wide_values.h"
#include "common/table_order.h"

#include "profile/profile.h"

namespace game::profile {

namespace {

using A = Achievement;
using P = MatchProgress;

// The colour master tests: that colour's cannon placed this match and none of the other three
// (the teleporter and the ultimatron do not count).
bool onlyColour(const P& p, double P::*colour) {
    // With blueturretach as the colour, red 0, blue 1, green 0, stun 0 passes, while red 1 beside
    // blue 1 fails on the red flag. A match with no cannon placed fails too, since the chosen flag
    // has to be exactly 1.
    for (double P::*flag :
         {&P::redturretach, &P::blueturretach, &P::greenturretach, &P::stunturretach})
        if (p.*flag != (flag == colour ? 1 : 0)) return false;
    return true;
}

struct Rule {
    A id;
    bool (*condition)(const P&);  // nullptr: earned at a kill, not by a controller's test
};

// The wave tests are equalities: waveach grows one at a time, so each holds for the whole
// wave and the grant comes in the first update that sees it.
constexpr std::array<Rule, static_cast<size_t>(A::Count)> kRules = {{
    {.id = A::Elite, .condition = nullptr},
    {.id = A::Boss, .condition = nullptr},
    {.id = A::EasyDomination, .condition = [](const P& p) { return p.waveach == 60; }},
    {.id = A::MediumDomination, .condition = [](const P& p) { return p.waveach == 50; }},
    {.id = A::HardDomination, .condition = [](const P& p) { return p.waveach == 40; }},
    {.id = A::ExtremeDomination, .condition = [](const P& p) { return p.waveach == 30; }},
    {.id = A::Gold5000, .condition = [](const P& p) { return p.goldinmatch >= 5000; }},
    {.id = A::BlueMaster,
     .condition = [](const P& p) { return p.waveach == 30 && onlyColour(p, &P::blueturretach); }},
    {.id = A::RedMaster,
     .condition = [](const P& p) { return p.waveach == 30 && onlyColour(p, &P::redturretach); }},
    {.id = A::GreenMaster,
     .condition = [](const P& p) { return p.waveach == 30 && onlyColour(p, &P::greenturretach); }},
    {.id = A::NoUpgradeMaster,
     .condition = [](const P& p) { return p.waveach == 35 && p.upgradeach == 0; }},
}};

// conditionHolds indexes kRules by the enum's value, so a row out of order would test the wrong
// achievement; this stops the build instead.
static_assert(rowsFollowEnum(kRules, &Rule::id), "one rule per Achievement, in its order");

// Gold5000's row has this key too, so testExactGold and that row's test share one mirror:
// whichever passes first leaves the other nothing to do.
constexpr const char* kExactGoldKey = "Ach7";

// Grants the achievement whose mirror is `mirror` and key `key`, as grant() does.
void grantInto(tr::World& world, double& mirror, const char* key, const char* toastKind) {
    if (mirror != 0) return;
    // Set before the write and the toast. A wave test passes again in later frames of the same
    // wave, and this value is what turns those calls away.
    mirror = 1;
    writeKey(world, "Achievements", key, 1);
    world.create(toastKind, kToastX, kToastY);
}

}  // namespace

AchievementSlots::AchievementSlots(const tr::Globals& g)
    : waveach(slotOf(g, GameWide::WavesReached)),
      goldinmatch(slotOf(g, GameWide::GoldThisMatch)),
      redturretach(slotOf(g, GameWide::RedTurretUsed)),
      blueturretach(slotOf(g, GameWide::BlueTurretUsed)),
      greenturretach(slotOf(g, GameWide::GreenTurretUsed)),
      stunturretach(slotOf(g, GameWide::StunTurretUsed)),
      upgradeach(slotOf(g, GameWide::UpgradeBought)),
      exactGold(g.slot(kExactGoldKey)) {
    for (const AchievementRow& row : achievements())
        mirrors[static_cast<size_t>(row.id)] = g.slot(row.key);
}

MatchProgress matchProgress(const tr::Globals& g, const AchievementSlots& s) {
    return {.waveach = g.at(s.waveach),
            .goldinmatch = g.at(s.goldinmatch),
            .redturretach = g.at(s.redturretach),
            .blueturretach = g.at(s.blueturretach),
            .greenturretach = g.at(s.greenturretach),
            .stunturretach = g.at(s.stunturretach),
            .upgradeach = g.at(s.upgradeach)};
}

bool conditionHolds(Achievement a, const MatchProgress& p) {
    const Rule& r = kRules[static_cast<size_t>(a)];
    // The null check has to come first: Elite and Boss have no function to call.
    return r.condition && r.condition(p);
}

// Looks the mirror up by name, so a caller needs no AchievementSlots.
void grant(tr::World& world, const char* key, const char* toastKind) {
    grantInto(world, world.globals()[key], key, toastKind);
}

void grant(tr::World& world, Achievement a) {
    const AchievementRow& row = achievementRow(a);
    grant(world, row.key, row.toastKind);
}

void testAchievement(tr::World& world, Achievement a, const AchievementSlots& s) {
    tr::Globals& g = world.globals();
    if (!conditionHolds(a, matchProgress(g, s))) return;
    const AchievementRow& row = achievementRow(a);
    grantInto(world, g.at(s.mirrors[static_cast<size_t>(a)]), row.key, row.toastKind);
}

void testExactGold(tr::World& world, double money, const AchievementSlots& s) {
    double& value = world.globals().at(s.exactGold);
    // An exact match, unlike Gold5000's test: 4999 and 5001 both leave the mirror at 0.
    if (value != 0 || money != 5000) return;
    value = 1;
    writeKey(world, "Achievements", kExactGoldKey, 1);
    world.dialogs().message("$5000 aquired in one match (Ach 7)");
}

}  // namespace game::profile
