#pragma once
// The eleven achievements: their profile key, the toast that announces them and its title.
#include <span>

namespace game::profile {

enum class Achievement {
    Elite,
    Boss,
    EasyDomination,
    MediumDomination,
    HardDomination,
    ExtremeDomination,
    Gold5000,
    BlueMaster,
    RedMaster,
    GreenMaster,
    NoUpgradeMaster,
    Count
};

struct AchievementRow {
    Achievement id;
    const char* key;        // its key in "Achievements", also the name of its mirror
    const char* toastKind;  // the toast a grant creates
    const char* title;      // the toast's line under "Achievement"
};

// The eleven rows, in Achievement order ("Ach1" first).
std::span<const AchievementRow> achievements();
const AchievementRow& achievementRow(Achievement a);
// The row with this key ("Ach1" ... "Ach11"), or nullptr.
const AchievementRow* achievementByKey(const char* key);

}  // namespace game::profile
