// The player's guide (docs/players_guide.md) holds the game's own figures: each turret's row
// and each raider's row reads as the turret table, the build bar and the enemy tables give it
// today. A failure prints the row as it should now read.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "aids/turret_figures.h"
#include "enemies/enemy.h"
#include "enemies/raid_kinds.h"
#include "runtime/number_text.h"
#include "turrets/build_controls.h"

namespace {

// A file that cannot be opened leaves the text empty, which the test checks before it looks for
// rows.
std::string guideText() {
    std::ifstream in(std::string(TURRET_ASSET_DIR) + "/../docs/players_guide.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A figure as a player reads it: 1.15, 10, 0.85.
std::string figure(double v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so 0.850 prints as 0.85 and 10.0
    // as 10.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The cells "a" and "b" give "| a | b |", with one space on each side of a cell; the guide must
// use the same spacing to match.
std::string row(const std::vector<std::string>& cells) {
    std::string out = "|";
    for (const std::string& c : cells) out += " " + c + " |";
    return out;
}

std::vector<std::string> turretRows() {
    std::vector<std::string> out;
    // The key column counts from 1 in the order of kBuildButtons, so moving a button there changes
    // the rows expected of the guide.
    int key = 1;
    for (const game::BuildButtonKind& b : game::kBuildButtons) {
        const aids::TurretFigures f = aids::figuresOf(*b.turret, b.turret->start);
        out.push_back(
            row({f.name, std::to_string(key++), tr::wholeNumberText(f.price),
                 tr::wholeNumberText(f.range),
                 tr::wholeNumberText(f.minDamage) + "-" + tr::wholeNumberText(f.maxDamage),
                 aids::secondsText(f.secondsBetweenShots), f.effect.empty() ? "-" : f.effect}));
    }
    return out;
}

const char* raiderName(const char* kind) {
    const std::string k = kind;
    if (k == "boss_easy") return "Tank";
    if (k == "hand") return "Large tank";
    if (k == "aircraft") return "Aircraft";
    if (k == "stealthcraft") return "Stealthcraft";
    // A kind without a name here goes by its own identifier, so the test then looks for a row with
    // that word.
    return kind;
}

std::string worth(const game::EnemyTraits& t) {
    return t.androidBounty ? "wave / 3 + 6, rounded up"
                           : "wave + " + tr::wholeNumberText(t.bountyAddend);
}

std::vector<std::string> raiderRows() {
    const game::EnemyTraits& android = game::kAndroidTraits;
    std::vector<std::string> out = {row({"Android", "the road", figure(android.hpPerHitPointBase),
                                         figure(android.walkSpeed), worth(android)})};
    for (const game::RaidRow& r : game::raidRows()) {
        // Flight decides two cells: the place, and the speed, which gains the flight addend. A
        // walk speed of 2 with an addend of 0.5 would read 2.5.
        const bool flies = r.motion == game::RaidMotion::Flight;
        out.push_back(row(
            {raiderName(r.kind), flies ? "the sky" : "the road", figure(r.traits.hpPerHitPointBase),
             figure(r.traits.walkSpeed + (flies ? r.flightSpeedAddend : 0)), worth(r.traits)}));
    }
    return out;
}

TEST(PlayersGuide, EveryTurretAndRaiderRowHoldsTheGamesFigures) {
    const std::string guide = guideText();
    ASSERT_FALSE(guide.empty()) << "no docs/players_guide.md";
    std::vector<std::string> lines;
    std::istringstream in(guide);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A row is found only if a whole line equals it, so one changed digit or a trailing space
    // fails it. The order of the rows and further lines in the guide are not checked.
    auto has = [&lines](const std::string& want) {
        for (const std::string& l : lines)
            if (l == want) return true;
        return false;
    };
    for (const auto& rows : {turretRows(), raiderRows()})
        for (const std::string& want : rows) EXPECT_TRUE(has(want)) << "should read:\n" << want;
}

}  // namespace
