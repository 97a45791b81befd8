/*
 * Stores a difficulty as four exclusive global flags and turns them back into a screen name,
 * walking the same table both ways.
 */
#include "frontend/difficulty_choice.h"

#include "runtime/world/globals.h"

namespace game {

namespace {

struct DifficultyFlag {
    Difficulty difficulty;
    const char* flag;
};

// In the order a battlefield is looked for.
constexpr DifficultyFlag kFlags[] = {
    {Difficulty::Easy, "easyach"},
    {Difficulty::Medium, "mediumach"},
    {Difficulty::Hard, "hardach"},
    {Difficulty::Extreme, "extremeach"},
};

}  // namespace

void chooseDifficulty(tr::Globals& g, Difficulty d) {
    for (const DifficultyFlag& f : kFlags) g[f.flag] = f.difficulty == d ? 1 : 0;
}

// Only a value of exactly 1 counts as chosen, and callers must handle null.
const char* chosenBattlefield(const tr::Globals& g) {
    for (const DifficultyFlag& f : kFlags)
        if (g.get(f.flag) == 1) return difficultyRow(f.difficulty).screen;
    return nullptr;
}

}  // namespace game
