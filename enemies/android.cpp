#include "enemies/android.h"

#include <algorithm>

#include "common/drawn_sprites.h"
#include "common/kind_names.h"
#include "common/layers.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"

namespace game {

void Android::onCreate() {
    initRecord();
    // Starting the road puts it on the road's first point, wherever it was created.
    startRoad(matchRoad(world()), walkSpeed);
    // The wings pick the enemy nearest to them, which is this android; another enemy made on
    // the same point (a tank at the entry, a second android) would tie, so the android claims
    // its own wings.
    if (auto* wings = dynamic_cast<Wings*>(world().create("fly", x(), y()))) wings->origin = ref();
}

void Android::onUpdate() {
    dieIfOutOfHitPoints();
    // Set every frame, so a slow or stun takes hold from the update after the hit.
    roadSpeed = std::max(0.0, walkSpeed - frozen - stunned);
    shedFrost();
    startPoison();
}

void Wings::onCreate() {
    tr::Entity* e = world().nearest(world().sel(family::kEnemies), x(), y());
    origin = e ? e->ref() : tr::EntityRef{};
}

void Wings::onUpdate() {
    Enemy* o = origin_(world().get(origin));
    if (!o) {
        destroy();
        return;
    }
    setPosition(o->x(), o->y());
    animationRate = o->walkSpeed / 2;
}

void Wings::onDraw(tr::Draw& d) {
    // They only draw: a frame no one sees keeps nothing of them.
    if (!d.recording()) return;
    Enemy* o = origin_(world().get(origin));
    if (!o) return;
    if (o->frozen > 0)
        d.sprite(drawnSprites().frozenWings, frame, x(), y(), 0.9, 0.9, 0, tr::colors::white, 0.9);
    else
        d.sprite(drawnSprites().wings, frame, x(), y(), 1, 1, 0, tr::colors::white, 1);
}

void registerAndroidKinds(tr::World& world) {
    world.defineKind<Android>(
        "android_easy",
        {.families = {family::kEnemies}, .sprite = "spr_android", .layer = layer::kEnemies});
    world.defineKind<Wings>("fly", {.sprite = "spr_wings", .layer = layer::kWings});
}

}  // namespace game
