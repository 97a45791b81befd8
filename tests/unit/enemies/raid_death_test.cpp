// The death and poison code is shared by every enemy kind through its traits: a raid-like row
// gets its own counter, bounty, explosion, wreck speed and run length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_kinds.h"
#include "common/game_wide_values.h"
#include "effects/effects_kinds.h"
#include "enemies/enemies_kinds.h"
#include "enemies/enemy.h"
#include "match_state/match_controller.h"
#include "tests/support/test_world.h"

namespace {

// Kills and poisons a minimal enemy built on the shared Enemy code and checks that the outcome
// follows this traits row. The fixture declares the globals, registers the kinds, starts a screen
// with a match controller and only then creates the raider. Each test sets fields on the raider
// directly, steps the world, and reads the result from the globals, the controller and the live
// entities.
const game::EnemyTraits kRaidTraits{
    .hpPerHitPointBase = 10,
    .walkSpeed = 0.85,
    .poisonRunEnd = 12,
    .killCounter = "elitecounter",
    .debrisKind = "android_e",
    .debrisSpeed = 2,
    .explosionKind = "explosion2",
    .androidBounty = false,
    .bountyAddend = 50,
    .achievement = "Ach1",
    .toastKind = "objAchElite",
};

// The parts of a raid kind's update that the shared code gives.
class Raider : public game::Enemy {
  public:
    Raider() : Enemy(kRaidTraits) {}
    void onCreate() override { initRecord(); }
    // The death check comes first, so a raider whose hp is already 0 when the step begins dies in
    // that same step.
    void onUpdate() override {
        dieIfOutOfHitPoints();
        startPoison();
    }
};

class RaidDeath : public ::testing::Test {
  protected:
    void SetUp() override {
        tr::World& w = tw.world();
        for (const auto& name : game::gameWideValues()) w.globals().declare(name, 0);
        w.globals()["graphics"] = 1;
        w.defineKind<game::MatchController>("test_controller", {.families = {"controller"}});
        game::registerEnemyKinds(w);
        game::registerEffectKinds(w);
        game::registerCombatKinds(w);
        w.defineKind<Raider>("raider", {.families = {"enemy_parent"}, .sprite = "spr_boss_tank"});
        // The screen names its controller by kind, so the kinds are defined before it starts.
        testing_support::startOn(w, {"field", {{"test_controller", 0, 0}}});
        controller = w.first<game::MatchController>("controller");
        controller->wave = 10;
        controller->money = 0;
        raider = dynamic_cast<Raider*>(w.create("raider", 300, 200));
    }

    std::vector<std::string> kindsInOrder() {
        std::vector<std::string> out;
        for (tr::Entity* e : tw.world().liveEntities()) out.push_back(e->kindName());
        return out;
    }

    testing_support::TestWorld tw;
    game::MatchController* controller = nullptr;
    Raider* raider = nullptr;
};

TEST_F(RaidDeath, ItsOwnCounterBountyExplosionAndWreck) {
    EXPECT_DOUBLE_EQ(raider->hp, 70);  // 10 x hax 7
    raider->hp = 0;
    raider->hitFrom = 270;  // the last shot flew up
    tw.step();
    tr::World& w = tw.world();
    EXPECT_EQ(w.count("raider"), 0);
    EXPECT_DOUBLE_EQ(w.globals()["elitecounter"], 1);
    EXPECT_DOUBLE_EQ(w.globals()["soldiercounter"], 0);
    // The 50 is bountyAddend from the traits row; money started at 0, so the controller ends with
    // the same 60 that totalgold counts.
    EXPECT_DOUBLE_EQ(controller->money, 10 + 50);
    EXPECT_DOUBLE_EQ(w.globals()["totalgold"], 60);
    // The wreck first, then the tank's explosion, then the wreck's own.
    std::vector<std::string> order = kindsInOrder();
    std::vector<std::string> effects(order.begin() + 1, order.end());  // after the controller
    EXPECT_EQ(effects, (std::vector<std::string>{"android_e", "explosion", "mark_big", "explosion2",
                                                 "mark_big"}));
    tr::Entity* wreck = w.first("android_e");
    ASSERT_NE(wreck, nullptr);
    // The wreck heads half a turn away from hitFrom: 270 - 180 = 90.
    EXPECT_DOUBLE_EQ(wreck->direction(), 90);
}

TEST_F(RaidDeath, APoisonRunHasElevenTicks) {
    // Far more hit points than the 44 the poison takes, so the raider outlives the run and the
    // pointer stays usable through the loop.
    raider->hp = 1000;
    raider->poison = 35;
    int ticks = 0;
    double hp = raider->hp;
    for (int f = 0; f < 400; ++f) {
        tw.step();
        // Counts steps in which hp changed, so two ticks in one step would count once; the exact
        // total of 11 * 4 below rules that out.
        if (raider->hp != hp) ++ticks;
        hp = raider->hp;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_DOUBLE_EQ(raider->hp, 1000 - 11 * 4);
    EXPECT_DOUBLE_EQ(raider->poisonTicks, 0);
}

}  // namespace
