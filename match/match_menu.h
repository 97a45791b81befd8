#pragma once
// The match menu controls on every battlefield: back to the title menu after a question,
// pause, and saving and loading the whole game.
#include <array>
#include <cstddef>

#include "common/hoverable.h"
#include "common/layout.h"
#include "runtime/world/entity.h"

namespace tr {
class World;
}

namespace game {

// The one saved game; every save replaces it.
inline constexpr const char* kSnapshotFile = "TD3savegame";

// `btn_menu`: asks "Return to menu?" and, after a yes, restarts the game 80 frames later.
class ReturnToMenuButton final : public tr::Entity {
  public:
    void onCreate() override;        // still, at frame 0
    void onPointerEnter() override;  // frame 1
    void onPointerLeave() override;  // frame 0
    void onLeftRelease() override;   // the question; a yes (re)arms timer 10
    void onTimer(int timer) override;
};

enum class MatchMenuAction { Pause, Save, Load, Count };

// What sets the pause, save and load controls apart.
struct MatchMenuControlKind {
    MatchMenuAction action;
    const char* kind;
    const char* sprite;
    const char* caption;  // shown while hovered; nullptr for none
    double captionDX;     // where the caption starts, from the control's position
    double x;             // the control's place in the top bar
};

// clang-format off
inline constexpr std::array<MatchMenuControlKind, static_cast<std::size_t>(MatchMenuAction::Count)> kMatchMenuControls{{
    {MatchMenuAction::Pause, "pause", "spr_pause", nullptr,          0,   layout::kPauseX},
    {MatchMenuAction::Save,  "save",  "spr_save",  "Save the game.", 0,   layout::kSaveX},
    {MatchMenuAction::Load,  "load",  "spr_load",  "Load the game.", -32, layout::kLoadX},
}};
// clang-format on
static_assert(
    [] {
        for (std::size_t i = 0; i < kMatchMenuControls.size(); ++i)
            if (static_cast<std::size_t>(kMatchMenuControls[i].action) != i) return false;
        return true;
    }(),
    "one row per action, in the order of MatchMenuAction");

// `pause`, `save` or `load`: lit and captioned while the pointer rests on it with no button
// held, acting on a left release.
class MatchMenuControl final : public HoverableEntity {
  public:
    explicit MatchMenuControl(const MatchMenuControlKind& kind) : kind_(kind) {}

    void fields(tr::FieldVisitor& v) override { v.field("in", hovered); }
    void onCreate() override;       // still, not hovered
    void onLeftRelease() override;  // pause, save or load
    void onDraw(tr::Draw& d) override;

  private:
    const MatchMenuControlKind& kind_;
};

// What a release on the control of `action` does: the pause message, or a save or a load once
// the running frame has ended. The controls and the pause key run it.
void runMatchMenuAction(tr::World& world, MatchMenuAction action);

// Registers the four controls and places them on every battlefield.
void registerMatchMenu(tr::World& world);

}  // namespace game
