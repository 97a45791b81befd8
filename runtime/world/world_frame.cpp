// The frame: every phase of one game step, in order, and the tidying after it.
#include "runtime/world/world.h"

#include <algorithm>

namespace tr {

template <class F>
void World::eachWith(std::uint32_t handler, F&& f) {
    const std::vector<Entity*>& list = index_.withHandler(static_cast<Handler>(handler));
    // Entities created during a phase join the phases after it, not this one.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = list[i];
        if (!e->alive()) continue;
        run([&] { f(*e); });
    }
}

// Every game handler counts on this order: hover flags are cleared before the pointer sets
// them, key and pointer input is seen by the same frame's update, contacts come after every
// update and motion, and drawing sees the final state.
void World::step() {
    inFrame_ = true;
    for (auto& h : hooks_) h->beforeFrame(*this, input_);
    eachWith(kOnBeginFrame, [](Entity& e) { e.onBeginFrame(); });
    phaseTimers();
    phaseKeys();
    phasePointer();
    eachWith(kOnUpdate, [](Entity& e) { e.onUpdate(); });
    phaseMotion();
    contacts_.run(*this);
    eachWith(kOnEndFrame, [](Entity& e) { e.onEndFrame(); });
    phaseAnimation();
    drawing_.run(*this);
    compact();
    ++frame_;
    inFrame_ = false;
    runAfterFrame();
    // After what the frame deferred (a snapshot put back), so the hooks see the result.
    for (auto& h : hooks_) h->afterFrame(*this);
}

void World::phaseTimers() {
    // An entity made during this phase waits for the next frame, as in every phase.
    index_.eachTimed([this](Entity& e) {
        // Count every armed timer down first, so a timer set by another timer's handler in
        // this stage still waits its full count.
        unsigned due = 0;
        for (int t = 0; t < kTimerCount; ++t) {
            int& c = e.timers_[static_cast<size_t>(t)];
            if (c == kTimerOff) continue;
            if (--c <= 0) {
                c = kTimerOff;
                due |= 1u << t;
            }
        }
        if (!due || !(e.handlers_ & kOnTimer)) return;
        for (int t = 0; t < kTimerCount && e.alive(); ++t)
            if (due & (1u << t)) run([&] { e.onTimer(t); });
    });
}

void World::phaseKeys() {
    InputFrame& in = input_;
    if (in.leftPressed) {
        for (const auto& [area, key] : virtualKeys_)
            if (area.contains(in.pointerX, in.pointerY))
                in.keysPressed.set(static_cast<size_t>(key));
    }
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        if (!in.keyPressed(static_cast<Key>(k))) continue;
        eachWith(kOnKeyPress, [k](Entity& e) { e.onKeyPress(static_cast<Key>(k)); });
    }
}

bool World::pointerOver(Entity& e) const {
    return e.hasBox() && e.box().contains(input_.pointerX, input_.pointerY);
}

void World::phasePointer() {
    const InputFrame& in = input_;
    bool leftHeld = in.held(Button::Left);
    bool noneHeld = !in.anyButtonHeld();
    if (leftHeld)
        eachWith(kOnLeftHeld, [&](Entity& e) {
            if (pointerOver(e)) e.onLeftHeld();
        });
    if (noneHeld)
        eachWith(kOnPointerOver, [&](Entity& e) {
            if (pointerOver(e)) e.onPointerOver();
        });
    if (in.leftPressed)
        eachWith(kOnLeftPress, [&](Entity& e) {
            if (pointerOver(e)) e.onLeftPress();
        });
    if (in.leftReleased)
        eachWith(kOnLeftRelease, [&](Entity& e) {
            if (pointerOver(e)) e.onLeftRelease();
        });
    if (in.rightReleased)
        eachWith(kOnRightRelease, [&](Entity& e) {
            if (pointerOver(e)) e.onRightRelease();
        });
    eachWith(kOnPointerEnter, [&](Entity& e) {
        if (!e.pointerInside_ && pointerOver(e)) e.onPointerEnter();
    });
    eachWith(kOnPointerLeave, [&](Entity& e) {
        if (e.pointerInside_ && !pointerOver(e)) e.onPointerLeave();
    });
    // An entity with both handlers is in both lists; the second write is the same.
    for (Handler handler : {kOnPointerEnter, kOnPointerLeave})
        for (Entity* e : index_.withHandler(handler))
            if (e->alive()) e->pointerInside_ = pointerOver(*e);
}

void World::phaseMotion() {
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    // An entity made during this phase waits for the next frame, as in every phase.
    index_.eachMoving([&](Entity& entity) {
        Entity* e = &entity;
        if (e->road_ != kNoRoad) {
            const Road& r = roads_.get(e->road_);
            double p = r.length() > 0 ? e->roadPosition_ + e->roadSpeed / r.length() : 1;
            bool ended = p >= 1 || p < 0;
            e->setRoadPosition(p);
            if (ended) {
                e->road_ = kNoRoad;
                if (e->handlers_ & kOnEndOfPath) run([e] { e->onEndOfPath(); });
                if (!e->alive()) return;
            }
        } else {
            if (e->friction != 0 && e->speed_ != 0) {
                double s = e->speed_ > 0 ? std::max(0.0, e->speed_ - e->friction)
                                         : std::min(0.0, e->speed_ + e->friction);
                e->setSpeed(s);
            }
            if (e->hspeed_ != 0 || e->vspeed_ != 0)
                e->setPosition(e->x_ + e->hspeed_, e->y_ + e->vspeed_);
        }
        if (e->handlers_ & kOnLeaveScreen) {
            bool inside = e->hasBox() ? e->box().overlaps(screen) : screen.contains(e->x_, e->y_);
            bool left = e->insideScreen_ && !inside;
            e->insideScreen_ = inside;
            if (left) run([e] { e->onLeaveScreen(); });
        }
    });
}

void World::phaseAnimation() {
    const SpriteManifest& manifest = sprites();
    // Index loop: an animation-end handler may create entities, which appends to the list.
    const std::vector<std::unique_ptr<Entity>>& entities = index_.all();
    size_t n = entities.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities[i].get();
        if (!e->alive() || e->sprite_ == kNoSprite) continue;
        double frames = manifest.info(e->sprite_).frames;
        e->frame += e->animationRate;
        bool ended = false;
        if (e->frame >= frames) {
            e->frame -= frames;
            ended = true;
        } else if (e->frame < 0) {
            e->frame += frames;
            ended = true;
        }
        if (ended && (e->handlers_ & kOnAnimationEnd)) run([e] { e->onAnimationEnd(); });
    }
}

void World::compact() {
    // The grid's waiting moves let go of the dead before the index frees them.
    if (index_.deadSinceCompact() != 0)
        movedSinceFlush_.erase(std::remove_if(movedSinceFlush_.begin(), movedSinceFlush_.end(),
                                              [](const Entity* e) { return !e->alive(); }),
                               movedSinceFlush_.end());
    index_.compact([this](Entity& e) { contacts_.release(e.id_, e.contactMemo_); });
}

}  // namespace tr
