#pragma once
// The title screen's menu buttons and the loading screen's Start: one class, one row of
// differences per kind.
#include <span>

#include "match/difficulty.h"
#include "runtime/world/entity.h"

namespace game {

enum class MenuButtonId {
    Arcade,
    Easy,
    Medium,
    Hard,
    Extreme,
    Campaign,
    Back,
    Options,
    Achievements,
    MoreGames,
    GameCenter,
    Start,
    Count
};

// When a button is shown; the rule is applied in its update, every frame.
enum class ShownWhen {
    Always,          // no rule: stays as placed
    MainMenu,        // neither the difficulty menu nor the achievements screen is open
    DifficultyMenu,  // `arcadeselected` is 1
    AnySubMenu,      // `arcadeselected` or `achievepopup` is 1
};

class MenuButton;
using MenuAction = void (*)(MenuButton&);

struct MenuButtonRow {
    MenuButtonId id;
    const char* kind;
    const char* sprite;
    ShownWhen shown = ShownWhen::Always;
    // Two-frame look: still at frame 0, frame 1 from a press until the release or the pointer
    // leaves. The others show their sprite as it comes and never change frame.
    bool pressedLook = false;
    MenuAction create = nullptr;  // besides the still frame
    MenuAction press = nullptr;   // the whole left-press handler
    MenuAction release = nullptr;
    Difficulty difficulty = Difficulty::Easy;  // the difficulty buttons' choice
};

std::span<const MenuButtonRow> menuButtonRows();
const MenuButtonRow& menuButtonRow(MenuButtonId id);

class MenuButton final : public tr::Entity {
  public:
    explicit MenuButton(const MenuButtonRow& row) : row_(row) {}
    const MenuButtonRow& row() const { return row_; }

    void onCreate() override;
    void onLeftPress() override;
    void onLeftRelease() override;
    void onPointerLeave() override;
    void onUpdate() override;

  private:
    const MenuButtonRow& row_;
};

// Registers every menu button kind.
void registerMenuButtons(tr::World& world);

}  // namespace game
