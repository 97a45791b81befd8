#pragma once
// The sound and graphics toggles: one class, a row of differences per setting.
#include "runtime/world/entity.h"
#include "runtime/world/globals.h"

namespace game {

struct ToggleRow;

class SettingToggle final : public tr::Entity {
  public:
    explicit SettingToggle(const ToggleRow& row);

    void onCreate() override;
    void onLeftRelease() override;
    // Draws the image it holds, then picks the one for the setting: a change shows a frame late.
    void onDraw(tr::Draw& d) override;

  private:
    const ToggleRow& row_;
    tr::SpriteId on_, off_;
    tr::Globals::Slot mirror_;  // found at its first drawing, which comes every frame
};

// Registers `btn_mute` and `btn_gfx`.
void registerToggles(tr::World& world);

// Where the toggles stand on a screen: the sound toggle's centre; the graphics toggle stands
// kToggleStep to its right.
inline constexpr double kToggleStep = 44;
void placeToggles(tr::World& world, const char* screen, double x, double y);

}  // namespace game
