#pragma once
// The sound and graphics toggles: one class, a row of differences per setting.
#include "runtime/world/entity.h"
#include "runtime/world/globals.h"

namespace game {

struct ToggleRow;

class SettingToggle final : public tr::Entity {
  public:
    // The toggle of `row`, in the world whose game-wide values are `globals`.
    SettingToggle(const ToggleRow& row, const tr::Globals& globals);

    void onCreate() override;
    void onLeftRelease() override;
    // Draws the image it holds, then picks the one for the setting: a change shows a frame late.
    void onDraw(tr::Draw& d) override;

  private:
    const ToggleRow& row_;
    tr::SpriteId on_, off_;
    // Found when it is made, which a load does too: every frame's drawing reads it.
    tr::Globals::Slot mirror_;
};

// Registers `btn_mute` and `btn_gfx`.
void registerToggles(tr::World& world);

// Where the toggles stand on a screen: the sound toggle's centre; the graphics toggle stands
// kToggleStep to its right.
inline constexpr double kToggleStep = 44;
void placeToggles(tr::World& world, const char* screen, double x, double y);

}  // namespace game
