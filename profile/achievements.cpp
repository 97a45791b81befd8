/*
 * Holds the constant table that ties each achievement to its profile key, toast kind and title,
 * and finds rows in it by position or by key. The lookups hand out views into static storage, so
 * what they return stays valid for the whole run and is not the caller's to free.
 */
#include "profile/achievements.h"

#include <array>
#include <cstring>

#include "common/table_order.h"

namespace game::profile {

namespace {

using A = Achievement;

constexpr std::array<AchievementRow, static_cast<size_t>(A::Count)> kRows = {{
    {.id = A::Elite, .key = "Ach1", .toastKind = "objAchElite", .title = "Kill an elite enemy"},
    {.id = A::Boss, .key = "Ach2", .toastKind = "objAchBoss", .title = "Kill a boss"},
    {.id = A::EasyDomination,
     .key = "Ach3",
     .toastKind = "objAchEasy60",
     .title = "Easy Domination"},
    {.id = A::MediumDomination,
     .key = "Ach4",
     .toastKind = "objAchMed50",
     .title = "Medium Domination"},
    {.id = A::HardDomination,
     .key = "Ach5",
     .toastKind = "objAchHard40",
     .title = "Hard Domination"},
    {.id = A::ExtremeDomination,
     .key = "Ach6",
     .toastKind = "objAchExtreme30",
     .title = "Extreme Domination"},
    {.id = A::Gold5000,
     .key = "Ach7",
     .toastKind = "objAch5000",
     .title = "Earn $5000 in one match"},
    {.id = A::BlueMaster,
     .key = "Ach8",
     .toastKind = "objAchBlue30",
     .title = "Blue Turret Master"},
    {.id = A::RedMaster, .key = "Ach9", .toastKind = "objAchRed30", .title = "Red Turret Master"},
    {.id = A::GreenMaster,
     .key = "Ach10",
     .toastKind = "objAchGreen30",
     .title = "Green Turret Master"},
    {.id = A::NoUpgradeMaster,
     .key = "Ach11",
     .toastKind = "objAchNoUPG35",
     .title = "No Upgrade Master"},
}};

// achievementRow uses the enum's value as the index: Gold5000 has the value 6, so it has to be the
// seventh row.
static_assert(rowsFollowEnum(kRows, &AchievementRow::id),
              "one achievement row per Achievement, in its order");

}  // namespace

std::span<const AchievementRow> achievements() {
    return kRows;
}

// The index is not checked, so Count must not be passed.
const AchievementRow& achievementRow(Achievement a) {
    return kRows[static_cast<size_t>(a)];
}

// Whole strings are compared, so "Ach1" does not find the row of "Ach10", and case matters. The
// key must not be null.
const AchievementRow* achievementByKey(const char* key) {
    for (const AchievementRow& row : kRows)
        if (std::strcmp(row.key, key) == 0) return &row;
    return nullptr;
}

}  // namespace game::profile
