#include "profile/achievement_rules.h"

#include <array>

#include "common/table_order.h"

#include "profile/profile.h"

namespace game::profile {

namespace {

using A = Achievement;
using P = MatchProgress;

// The colour master tests: that colour's cannon placed this match and none of the other three
// (the teleporter and the ultimatron do not count).
bool onlyColour(const P& p, double P::*colour) {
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

static_assert(rowsFollowEnum(kRules, &Rule::id), "one rule per Achievement, in its order");

}  // namespace

MatchProgress matchProgress(const tr::Globals& g) {
    return {.waveach = g.get("waveach"),
            .goldinmatch = g.get("goldinmatch"),
            .redturretach = g.get("redturretach"),
            .blueturretach = g.get("blueturretach"),
            .greenturretach = g.get("greenturretach"),
            .stunturretach = g.get("stunturretach"),
            .upgradeach = g.get("upgradeach")};
}

bool conditionHolds(Achievement a, const MatchProgress& p) {
    const Rule& r = kRules[static_cast<size_t>(a)];
    return r.condition && r.condition(p);
}

void grant(tr::World& world, const char* key, const char* toastKind) {
    double& value = world.globals()[key];
    if (value != 0) return;
    value = 1;
    writeKey(world, "Achievements", key, 1);
    world.create(toastKind, kToastX, kToastY);
}

void grant(tr::World& world, Achievement a) {
    const AchievementRow& row = achievementRow(a);
    grant(world, row.key, row.toastKind);
}

void testAchievement(tr::World& world, Achievement a) {
    if (conditionHolds(a, matchProgress(world.globals()))) grant(world, a);
}

void testExactGold(tr::World& world, double money) {
    double& value = world.globals()["Ach7"];
    if (value != 0 || money != 5000) return;
    value = 1;
    writeKey(world, "Achievements", "Ach7", 1);
    world.dialogs().message("$5000 aquired in one match (Ach 7)");
}

}  // namespace game::profile
