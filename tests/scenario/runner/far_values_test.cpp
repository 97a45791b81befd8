// Values no player makes, set through the runner or reached by motion: the game goes on at its
// usual cost, and a number on screen is the value written out in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/scenario.h"

using testing_support::Json;
using testing_support::Scenario;

namespace {

const char* const kTurretKinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                                    "stuning_cannon",  "teleporter",      "ultimatron"};

// An extreme match with a turret of every kind and waves chained.
std::string busyMatch() {
    std::string s = "goto rm_extreme3\nstep 1\nset lives 1000000\njoystick down\n";
    for (int i = 0; i < 6; ++i)
        s += std::string("create ") + kTurretKinds[i] + " " + std::to_string(150 + 90 * i) +
             " 250\n";
    return s + "step 600\n";
}

TEST(FarValues, ARockFlungPastTheLargestNumberLeavesTheGameRunning) {
    Scenario s({.screen = "rm_easy2", .pastSnapshotLimits = true});
    s.run("step 5\nset rock.speed 1e308\nstep 3\nset rock.hspeed -1e308\nstep 3\n");
    Json d = s.dump();
    EXPECT_EQ(d["frame"].get<double>(), 11);
    ASSERT_FALSE(Scenario::entitiesOf(d, "rock").empty());
    for (const Json& r : Scenario::entitiesOf(d, "rock")) EXPECT_TRUE(r["x"].is_null());
}

TEST(FarValues, ATurretFarOffTheScreenSearchesAtItsUsualCost) {
    Scenario s({.pastSnapshotLimits = true});
    s.run(busyMatch() + "create piercing_cannon 300000 200\nstep 1\n");
    const tr::QueryWork before = s.world().queryWork();
    s.run("step 100\n");
    const tr::QueryWork after = s.world().queryWork();
    // Seven turrets, a few dozen enemies: a few hundred cells and entities a frame, where a
    // search by rings out to 300,000 px read millions of cells.
    EXPECT_LT((after.cells - before.cells) / 100, 2000u);
    EXPECT_LT((after.entities - before.entities) / 100, 5000u);
}

TEST(FarValues, EveryFieldAtAnAbsurdValueKeepsTheGameRunningInBoundedMemory) {
    for (const char* value : {"9.3e18", "-9.3e18", "1e308", "-1e308", "1e-300"}) {
        SCOPED_TRACE(value);
        Scenario s({.pastSnapshotLimits = true});
        s.run(busyMatch());
        Json d = s.dump();
        // Every field of every kind on the screen, and every attribute an entity has.
        std::set<std::string> lines;
        for (const Json& e : d["entities"].get_ref<const Json::array_t&>()) {
            const std::string kind = e["kind"].get<std::string>();
            for (const auto& [name, v] : e["fields"].get_ref<const Json::object_t&>())
                lines.insert("set " + kind + "." + name + " " + value);
            for (const char* attr :
                 {"x", "y", "frame", "angle", "xscale", "yscale", "alpha", "speed", "direction",
                  "hspeed", "vspeed", "friction", "animation_rate", "path_speed", "path_position"})
                lines.insert("set " + kind + "." + attr + " " + value);
        }
        // An entity reference takes whole ids a double holds exactly; past them it is refused.
        for (const std::string& l : lines) {
            std::string error;
            if (s.tryRun(l + "\n", error) != 0) {
                EXPECT_NE(error.find("takes an entity id"), std::string::npos) << l << error;
            }
        }
        s.run("step 120\n");
        Json after = s.dump();
        EXPECT_EQ(after["frame"].get<double>(), d["frame"].get<double>() + 120);
        EXPECT_LT(s.world().gridSlotsInUse(), 20000u);
    }
}

TEST(FarValues, NumbersPastEveryIntegerTypeAreShownInFull) {
    // A turret's level, and the lives and gold of the HUD.
    Scenario s({.screen = "rm_easy2", .pastSnapshotLimits = true});
    s.run(
        "create piercing_cannon 280 220\nset piercing_cannon.level 9.3e18\n"
        "set lives -9.3e18\nset controller.money 1e20\nstep 1\n");
    std::vector<std::string> texts;
    for (const Json& t : Scenario::drawsOf(s.dump(), "text"))
        texts.push_back(t["text"].get<std::string>());
    for (const char* shown :
         {"9300000000000000000", "-9300000000000000000", "100000000000000000000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
}

}  // namespace
