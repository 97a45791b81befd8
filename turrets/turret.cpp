#include "turrets/turret.h"

#include <cmath>
#include <limits>

#include "combat/projectile.h"
#include "match_state/match_controller.h"
#include "runtime/space/geometry.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/turret_rules.h"

namespace game {

Turret::Turret(const TurretKind& kind, const GameNames& names)
    : kind_(kind),
      names_(names),
      idleSprite_(tr::spriteId(kind.idleSprite)),
      attackSprite_(tr::spriteId(kind.attackSprite)),
      baseSprite_(tr::spriteId(kind.baseSprite)) {}

void Turret::fields(tr::FieldVisitor& v) {
    v.field("firing", cooldown);
    v.field("target", target);
    v.field("active", active);
    v.field("coll_path", blocked);
    v.field("selected", selected);
    v.field("troll", pulse);
    v.field("al", pulseFalling);
    v.field("bulletspeed", shotSpeed);
    v.field("range", stats.range);
    v.field("rate", stats.rate);
    v.field("price", stats.price);
    v.field("name", name);
    v.field("level", stats.level);
    v.field("mindamage", stats.minDamage);
    v.field("difference", stats.damageSpread);
    v.field("freeze", stats.freeze);
    v.field("freezefor", stats.freezeFrames);
    v.field("stunfor", stats.stunFrames);
    v.field("overtime", stats.poison);
    v.field("targeting", targeting);
}

void Turret::onCreate() {
    cooldown = 0;
    target = {};
    active = 1;
    blocked = 1;
    selected = 0;
    pulse = 50;
    pulseFalling = 0;
    shotSpeed = kind_.shotSpeed;
    name = kind_.name;
    targeting = kTargetChoiceNames[0];
    stats = kind_.start;
    stats.level = 1;
}

void Turret::onBeginFrame() {
    // Only ever clears the flag: blocking contacts later in the frame may set it again. So a
    // clear flag has nothing to learn, and a placed turret on free ground costs nothing here.
    if (blocked == 0) return;
    double half = kind_.placementSize / 2;
    tr::Box area = tr::pixelBox(x() - half, y() - half, x() + half - 1, y() + half - 1);
    tr::World& w = world();
    if (w.overlaps(names_.roadMarkers, area) || w.overlaps(names_.turrets, area, this)) return;
    // Nor while it still stands on one of its blocking kinds: the next contact would only mark
    // it again after a release had already placed it there (a plain click on a build button
    // would set the new turret down on the button).
    for (const tr::Selector& s : kindInfo().contacts)
        if (w.overlaps(s, box(), this)) return;
    blocked = 0;
}

void Turret::onLeftRelease() {
    if (active == 0)
        placePreview(*this);
    else if (selected == 0)
        selectTurret(*this);
}

void Turret::onRightRelease() {
    cancelPreview(*this);
}

void Turret::onUpdate() {
    if (active == 0) {
        const tr::InputFrame& in = world().input();
        setPosition(in.pointerX, in.pointerY);
    } else {
        aimAndFire();
    }
    stepPulse();
}

void Turret::aimAndFire() {
    if (cooldown > 0) cooldown += 1;
    if (cooldown >= 60 / stats.rate) cooldown = 0;
    tr::World& w = world();
    tr::Entity* current = w.get(target);
    if (!current) target = {};
    if (current) angle = aim_(x(), y(), current->x(), current->y());
    const tr::Selector enemies = names_.enemies;
    // Without any enemy it stops here. Only a target that is no enemy needs the look: one that
    // is shows there is one, and without a target the searches below find none.
    if (current && !current->is(enemies) && !w.first(enemies)) return;
    if (targeting != kTargetChoiceNames[0]) {
        // The player's choice looks again every frame, so a better enemy in range takes over.
        if (tr::Entity* best =
                chooseTarget(w, enemies, x(), y(), stats.range, targetChoiceNamed(targeting))) {
            current = best;
            target = best->ref();
        }
    }
    if (!current) {
        // Looked up only while there is no target, so a target in range is kept. The nearest
        // enemy beyond range would be dropped below at once, so only the cells in range are
        // searched; a range that is not a number refuses nothing, as the test below.
        double reach =
            std::isnan(stats.range) ? std::numeric_limits<double>::infinity() : stats.range;
        current = w.nearestWithin(enemies, x(), y(), reach);
        target = current ? current->ref() : tr::EntityRef{};
    }
    if (!current) return;
    if (beyondRange(x(), y(), current->x(), current->y(), stats.range)) {
        target = {};
        return;
    }
    if (cooldown == 0) fire(*current);
}

void Turret::fire(tr::Entity& enemy) {
    tr::World& w = world();
    cooldown = 1;
    tr::Entity* shot = w.create(kind_.projectile, x(), y());
    setSprite(attackSprite_);
    double distance = tr::pointDistance(x(), y(), enemy.x(), enemy.y());
    AimPoint aim = leadAim(enemy.x(), enemy.y(), enemy.roadSpeed, enemy.direction(), distance);
    double damage = stats.minDamage + std::floor(w.random().upTo(stats.damageSpread));
    if (!shot || !shot->alive()) return;
    shot->setSpeed(shotSpeed);
    shot->setDirection(tr::pointDirection(x(), y(), aim.x, aim.y));
    auto* p = dynamic_cast<Projectile*>(shot);
    if (!p) return;
    p->damage = damage;
    if (kind_.handed & kHandsFreeze) {
        p->freeze = stats.freeze;
        p->freezeFrames = stats.freezeFrames;
    }
    if (kind_.handed & kHandsOvertime) p->poison = stats.poison;
    if (kind_.handed & kHandsStun) p->stunFrames = stats.stunFrames;
}

void Turret::stepPulse() {
    if (pulse < 100 && pulseFalling == 0) pulse += 2;
    if (pulse > 99 && pulseFalling == 0) pulseFalling = 1;
    if (pulse > 0 && pulseFalling == 1) pulse -= 2;
    if (pulse < 1 && pulseFalling == 1) pulseFalling = 0;
}

void Turret::onContact(tr::Entity& /*other*/) {
    blocked = 1;
}

void Turret::onEndFrame() {
    animationRate = 0.5;
}

void Turret::onAnimationEnd() {
    setSprite(idleSprite_);
}

void Turret::onDraw(tr::Draw& d) {
    if (active == 0) {
        d.sprite(idleSprite_, 0, x(), y(), 1, 1, 0,
                 blocked == 1 ? tr::colors::red : tr::colors::white, 0.75);
        d.setColor(tr::colors::white);
        d.setAlpha(0.75);
        d.circle(x(), y(), stats.range);
        d.setAlpha(1);
        return;
    }
    d.sprite(baseSprite_, frame, x(), y());
    if (selected == 0) {
        d.sprite(sprite(), frame, x(), y(), 1, 1, angle);
    } else {
        d.sprite(sprite(), frame, x(), y(), 1.25, 1.25, angle, tr::colors::white, 0.75);
        d.setColor(tr::colors::white);
        d.setAlpha(pulse / 100);
        d.circle(x(), y(), stats.range);
    }
    d.setColor(tr::colors::yellow);
    d.setAlpha(pulse / 100);
    d.useFont("fnt_smalltext");
    d.setHalign(tr::HAlign::Left);
    d.wholeNumber(x(), y() + 10, stats.level);
}

}  // namespace game
