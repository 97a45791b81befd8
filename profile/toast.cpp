#include "profile/toast.h"

#include "common/drawn_sprites.h"
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "profile/achievement_rules.h"
#include "profile/toast_stack.h"
#include "runtime/space/geometry.h"
#include "runtime/world/world.h"

namespace game {

namespace {

constexpr double kSlideSpeed = 1.5;
constexpr double kRestX = 16, kRestY = 400;  // aimed at, never reached: it stops by its timer
constexpr double kSlideInFrames = 84;
constexpr double kBeforeStarFrames = 30;
constexpr double kRestFrames = 210;
constexpr double kSlideOutFrames = 90;
// The burst plays at a fixed point of the screen, wherever the toast happens to be.
constexpr double kStarAnimX = 270, kStarAnimY = 385;

// The star burst: plays its animation once, over the toast it came from.
class StarAnim final : public tr::Entity {
  public:
    // Its twelve frames last until the toast's star lights up.
    void onCreate() override { animationRate = 12 / kBeforeStarFrames; }
    void onAnimationEnd() override { destroy(); }
    void onDraw(tr::Draw& d) override {
        auto* toast = dynamic_cast<Toast*>(world().get(owner));
        double lift = toast ? toast->lift() : 0;
        d.sprite(sprite(), frame, x(), y() - lift, xscale(), yscale(), angle, tint, alpha);
    }

    tr::EntityRef owner;  // not part of the kind's record: only the drawing follows it
};

}  // namespace

void Toast::onCreate() {
    starLit = 0;
    moveToward(kRestX, kRestY);
    setTimer(0, kSlideInFrames);
    slot_ = toast_stack::slotOf(world(), *this);
    lift_ = toast_stack::liftFor(slot_, y());
}

void Toast::moveToward(double tx, double ty) {
    // Keeps going past the point until a timer stops it.
    setMotion(tr::pointDirection(x(), y(), tx, ty), kSlideSpeed);
}

void Toast::onTimer(int timer) {
    switch (timer) {
        case 0: {
            setSpeed(0);
            setTimer(1, kBeforeStarFrames);
            if (auto* burst =
                    dynamic_cast<StarAnim*>(world().create("objStarAnim", kStarAnimX, kStarAnimY)))
                burst->owner = ref();
            break;
        }
        case 1:
            world().audio().play("snd_Achievement");
            setSpeed(0);
            setTimer(2, kRestFrames);
            starLit = 1;
            break;
        case 2:
            setTimer(3, kSlideOutFrames);
            moveToward(profile::kToastX, profile::kToastY);
            break;
        case 3:
            destroy();
            break;
        default:
            break;
    }
}

void Toast::onLeftRelease() {
    // Only the stay is cut short: the exit starts on the next frame.
    setTimer(2, 1);
}

void Toast::onEndFrame() {
    slot_ = toast_stack::easeSlot(slot_, toast_stack::slotOf(world(), *this));
    lift_ = toast_stack::liftFor(slot_, y());
}

void Toast::onDraw(tr::Draw& d) {
    const DrawnSprites& looks = drawnSprites();
    const double X = x(), Y = y() - lift_;
    d.sprite(sprite(), frame, X, Y);
    // Colour and font only; alignment and alpha are whatever was drawn with last.
    d.setColor(tr::colors::black);
    d.setFont("fnt_achpopup");
    d.text(X + 134, Y + 4, "Achievement");
    d.setFont("fnt_achpopup2");
    d.text(X + 30, Y + 37, row_.title);
    d.sprite(starLit == 0 ? looks.starUnlit : looks.starLit, frame, X + 306, Y + 32);
}

void registerToastKinds(tr::World& world) {
    defineKindPerRow<Toast>(world, profile::achievements(), &profile::AchievementRow::toastKind,
                            [](const profile::AchievementRow&) {
                                return tr::KindSetup{.families = {toast_stack::kFamily},
                                                     .sprite = "spr_ach_toast",
                                                     .layer = layer::kToasts};
                            });
    world.defineKind<StarAnim>("objStarAnim", {.sprite = "spr_star_anim", .layer = layer::kToasts});
}

}  // namespace game
