#pragma once
// Buying turrets: the build bar, the touch shop of phone-class devices and the refusal marker.
#include <array>

#include "common/hoverable.h"
#include "runtime/world/entity.h"
#include "turrets/turret_kinds.h"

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
    const TurretKind* turret;  // what it buys, and for how much
    bool onRelease;            // the two dear kinds are bought on release, the rest on press
    PriceCaption caption;
    const char* hoverField;
    bool enterLeaveLook;  // switches its frame on enter and leave, and shows its turret
};

inline constexpr std::array<BuildButtonKind, 6> kBuildButtons{{
    {.kind = "btn_piercing_cannon",
     .sprite = "spr_btn_piercing_cannon",
     .turret = turretKind("piercing_cannon"),
     .onRelease = false,
     .caption = PriceCaption::DollarAbove,
     .hoverField = "in1",
     .enterLeaveLook = true},
    {.kind = "btn_freezing_cannon",
     .sprite = "spr_btn_freezing_cannon",
     .turret = turretKind("freezing_cannon"),
     .onRelease = false,
     .caption = PriceCaption::DollarAbove,
     .hoverField = "in",
     .enterLeaveLook = false},
    {.kind = "btn_posion_cannon",
     .sprite = "spr_btn_posion_cannon",
     .turret = turretKind("posion_cannon"),
     .onRelease = false,
     .caption = PriceCaption::DollarAbove,
     .hoverField = "in",
     .enterLeaveLook = false},
    {.kind = "btn_stuning_tower",
     .sprite = "spr_btn_stuning_tower",
     .turret = turretKind("stuning_cannon"),
     .onRelease = false,
     .caption = PriceCaption::DollarAbove,
     .hoverField = "in",
     .enterLeaveLook = false},
    {.kind = "btn_teleporter",
     .sprite = "spr_btn_teleporter",
     .turret = turretKind("teleporter"),
     .onRelease = true,
     .caption = PriceCaption::PlainBelow,
     .hoverField = "in",
     .enterLeaveLook = false},
    {.kind = "btn_ultimate",
     .sprite = "spr_btn_ultimate",
     .turret = turretKind("ultimatron"),
     .onRelease = true,
     .caption = PriceCaption::PlainBelow,
     .hoverField = "in",
     .enterLeaveLook = false},
}};

// One touch shop button's differences.
struct ShopButtonKind {
    const char* kind;
    const TurretKind* turret;  // what it buys, and for how much
    const char* bodySprite;
    bool clearsSelection;
};

inline constexpr std::array<ShopButtonKind, 4> kShopButtons{{
    {.kind = "object85",
     .turret = turretKind("piercing_cannon"),
     .bodySprite = "spr_redturretbody",
     .clearsSelection = false},
    {.kind = "object86",
     .turret = turretKind("freezing_cannon"),
     .bodySprite = "spr_blueturretbody",
     .clearsSelection = true},
    {.kind = "object87",
     .turret = turretKind("posion_cannon"),
     .bodySprite = "spr_greenturretbody",
     .clearsSelection = true},
    {.kind = "object88",
     .turret = turretKind("stuning_cannon"),
     .bodySprite = "spr_purpleturretbody",
     .clearsSelection = true},
}};

// Where the refusal marker shows: the centre of the screen.
inline constexpr double kRefusalX = 400, kRefusalY = 240;

// A build bar button.
class BuildButton : public HoverableEntity {
  public:
    // A build bar button as `kind` describes it.
    explicit BuildButton(const BuildButtonKind& kind) : kind_(kind) {}

    double price = 0;  // gold needed to buy a preview

    void fields(tr::FieldVisitor& v) override;  // price and the hover flag (`in1` or `in`)
    void onCreate() override;                   // still frame, price from the row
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
    ShopToggle();  // finds the bodies' looks once: every frame draws them

    void onCreate() override;           // still frame
    void onUpdate() override;           // removes itself off phones
    void onLeftRelease() override;      // opens or closes the shop
    void onDraw(tr::Draw& d) override;  // itself and the four turret bodies on offer

  private:
    std::array<tr::SpriteId, kShopButtons.size()> bodySprites_{};
};

// A button of the open touch shop.
class ShopButton : public tr::Entity {
  public:
    // A touch shop button as `kind` describes it.
    explicit ShopButton(const ShopButtonKind& kind)
        : kind_(kind), bodySprite_(tr::spriteId(kind.bodySprite)) {}

    double price = 0;          // gold needed to buy a preview
    double pointerInside = 0;  // 1 while the pointer is inside it

    void fields(tr::FieldVisitor& v) override;  // price and pointerInside
    void onCreate() override;                   // still frame, price from the row
    void onUpdate() override;                   // removes itself once the shop is closed
    void onPointerEnter() override;             // pressed look
    void onPointerLeave() override;             // plain look
    void onLeftPress() override;                // buys a preview
    void onDraw(tr::Draw& d) override;          // itself, its price, its turret body

  private:
    const ShopButtonKind& kind_;
    tr::SpriteId bodySprite_;  // found once: drawn every frame
};

// The refusal marker: plays its sprite once at half rate, then goes.
class RefusalMarker : public tr::Entity {
  public:
    void onCreate() override;        // half-rate animation
    void onAnimationEnd() override;  // gone after one run
};

}  // namespace game
