#pragma once
// Buying turrets: the build bar, the touch shop of phone-class devices and the refusal marker.
#include <array>

#include "runtime/entity.h"

namespace game {

// How a build control shows its price while hovered.
enum class PriceCaption {
    DollarAbove,  // "$" and the price above the button in fnt_Achievements
    PlainBelow,   // the price alone below the button's top edge in fnt_smalltext
};

// One build bar button's differences.
struct BuildButtonKind {
    const char* kind;
    const char* sprite;
    const char* turret;
    double price;
    bool onRelease;  // the two dear kinds are bought on release, the rest on press
    PriceCaption caption;
    const char* hoverField;
    bool enterLeaveLook;  // switches its frame on enter and leave, and shows its turret
};

// clang-format off
inline constexpr std::array<BuildButtonKind, 6> kBuildButtons{{
    {"btn_piercing_cannon", "spr_btn_piercing_cannon", "piercing_cannon", 100,  false, PriceCaption::DollarAbove, "in1", true},
    {"btn_freezing_cannon", "spr_btn_freezing_cannon", "freezing_cannon", 100,  false, PriceCaption::DollarAbove, "in",  false},
    {"btn_posion_cannon",   "spr_btn_posion_cannon",   "posion_cannon",   150,  false, PriceCaption::DollarAbove, "in",  false},
    {"btn_stuning_tower",   "spr_btn_stuning_tower",   "stuning_cannon",  200,  false, PriceCaption::DollarAbove, "in",  false},
    {"btn_teleporter",      "spr_btn_teleporter",      "teleporter",      1200, true,  PriceCaption::PlainBelow,  "in",  false},
    {"btn_ultimate",        "spr_btn_ultimate",        "ultimatron",      5000, true,  PriceCaption::PlainBelow,  "in",  false},
}};
// clang-format on

// One touch shop button's differences.
struct ShopButtonKind {
    const char* kind;
    const char* turret;
    double price;
    const char* bodySprite;
    bool clearsSelection;
};

// clang-format off
inline constexpr std::array<ShopButtonKind, 4> kShopButtons{{
    {"object85", "piercing_cannon", 100, "spr_redturretbody",    false},
    {"object86", "freezing_cannon", 100, "spr_blueturretbody",   true},
    {"object87", "posion_cannon",   150, "spr_greenturretbody",  true},
    {"object88", "stuning_cannon",  200, "spr_purpleturretbody", true},
}};
// clang-format on

// Where the refusal marker shows: the centre of the screen.
inline constexpr double kRefusalX = 400, kRefusalY = 240;

// Buys a preview of `turret` for `price` at the button's position, as every build control does;
// refuses with a marker when gold is short, and does nothing over a turret.
void buildTurret(tr::Entity& button, const char* turret, double price, bool clearsSelection);

// A build bar button.
class BuildButton : public tr::Entity {
  public:
    // A build bar button as `kind` describes it.
    explicit BuildButton(const BuildButtonKind& kind) : kind_(kind) {}

    double price = 0;  // gold needed to buy a preview
    double hover = 0;  // `in1` or `in` by kind: pointer over it with no button held

    void fields(tr::FieldVisitor& v) override;  // price and the hover flag
    void onCreate() override;                   // still frame, price from the row
    void onBeginFrame() override;               // hover flag cleared
    void onPointerOver() override;              // hover flag set
    void onLeftPress() override;                // buys, for the kinds bought on press
    void onLeftRelease() override;              // buys, for the two dear kinds
    void onPointerEnter() override;             // pressed look, for the piercing button
    void onPointerLeave() override;             // plain look, for the piercing button
    void onDraw(tr::Draw& d) override;          // look by hover, price caption while hovered

  private:
    const BuildButtonKind& kind_;
};

// The touch shop toggle, present on phone-class devices only.
class ShopToggle : public tr::Entity {
  public:
    void onCreate() override;           // still frame
    void onUpdate() override;           // removes itself off phones
    void onLeftRelease() override;      // opens or closes the shop
    void onDraw(tr::Draw& d) override;  // itself and the four turret bodies on offer
};

// A button of the open touch shop.
class ShopButton : public tr::Entity {
  public:
    // A touch shop button as `kind` describes it.
    explicit ShopButton(const ShopButtonKind& kind) : kind_(kind) {}

    double price = 0;  // gold needed to buy a preview
    double bt1 = 0;    // 1 while the pointer is inside it

    void fields(tr::FieldVisitor& v) override;  // price and bt1
    void onCreate() override;                   // still frame, price from the row
    void onUpdate() override;                   // removes itself once the shop is closed
    void onPointerEnter() override;             // pressed look
    void onPointerLeave() override;             // plain look
    void onLeftPress() override;                // buys a preview
    void onDraw(tr::Draw& d) override;          // itself, its price, its turret body

  private:
    const ShopButtonKind& kind_;
};

// The refusal marker: plays its sprite once at half rate, then goes.
class RefusalMarker : public tr::Entity {
  public:
    void onCreate() override;        // half-rate animation
    void onAnimationEnd() override;  // gone after one run
};

}  // namespace game
