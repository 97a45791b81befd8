/*
 * Owns the game's entities and drives them frame by frame. create files an entity in the owning
 * list and in the indexes by id, kind and family, and step walks that list phase by phase, calling
 * the handlers each kind declares. Destroys and screen changes asked for inside a handler are only
 * noted, to be applied later. A dead entity stays in memory until compact frees it at the end of
 * the step, so phases may hold plain pointers but must test alive(). start comes before the first
 * step, as it sizes tables the phases index by kind.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tr {

namespace detail {
namespace {
// Takes the names and leaves the values alone: every overload ignores its reference, so collecting
// writes to no field.
class NameCollector : public FieldVisitor {
  public:
    std::vector<std::string> names;
    void field(const char* n, double&) override { names.emplace_back(n); }
    void field(const char* n, EntityRef&) override { names.emplace_back(n); }
    void field(const char* n, std::string&) override { names.emplace_back(n); }
    void field(const char* n, NumberOrText&) override { names.emplace_back(n); }
};
}  // namespace

std::vector<std::string> fieldNamesOf(Entity& e) {
    NameCollector c;
    e.fields(c);
    return c.names;
}
}  // namespace detail

World::World(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed) {
    byFamily_.resize(64);
}

World::~World() = default;

void World::resolveContacts() {
    for (KindId k = 0; k < kinds_.count(); ++k) {
        KindInfo& info = kinds_.mutableInfo(k);
        // Cleared so that a second call does not double the targets.
        info.contacts.clear();
        for (const auto& name : contactNames_[static_cast<size_t>(k)]) {
            Selector s = kinds_.resolve(name);
            if (!s.valid())
                throw std::logic_error("kind " + info.name + ": unknown contact target " + name);
            info.contacts.push_back(s);
        }
    }
}

void World::start() {
    // Contacts come first because the flags below are read from them; openScreen comes last
    // because it creates entities, whose handlers may use everything set up here.
    resolveContacts();
    isContactTarget_.assign(static_cast<size_t>(kinds_.count()), false);
    // A family is spread over its kinds: a contact naming a family flags each kind in it, so
    // phaseContacts needs one lookup per entity.
    for (KindId k = 0; k < kinds_.count(); ++k)
        for (const Selector& s : kinds_.info(k).contacts)
            for (KindId t = 0; t < kinds_.count(); ++t)
                if (kinds_.matches(t, s)) isContactTarget_[static_cast<size_t>(t)] = true;
    byKind_.resize(static_cast<size_t>(kinds_.count()));
    openScreen(firstScreen_);
}

// --- Entities -------------------------------------------------------------------------

Entity* World::create(KindId kind, double x, double y) {
    if (kind < 0 || kind >= kinds_.count()) return nullptr;
    if (byKind_.size() < static_cast<size_t>(kinds_.count()))
        byKind_.resize(static_cast<size_t>(kinds_.count()));
    const KindInfo& info = kinds_.info(kind);
    std::unique_ptr<Entity> owned = info.make();
    Entity* e = owned.get();
    e->world_ = this;
    e->id_ = nextId_++;
    e->kind_ = kind;
    e->x_ = x;
    e->y_ = y;
    e->sprite_ = info.sprite;
    entities_.push_back(std::move(owned));
    byId_.emplace(e->id_, e);
    byKind_[static_cast<size_t>(kind)].push_back(e);
    // f & (f - 1) clears the lowest set bit, so a mask of 0b1010 files the entity under bit 1,
    // then bit 3, and stops.
    for (FamilyMask f = info.families; f; f &= f - 1)
        byFamily_[static_cast<size_t>(__builtin_ctzll(f))].push_back(e);
    // Placed before onCreate runs, so a query from that handler can already meet the new entity.
    grid_.place(*e);
    run(*e, [e] { e->onCreate(); });
    // Whether it starts on the screen decides when it first "leaves" it.
    if (e->alive()) {
        Box b = e->box();
        e->insideScreen_ = b.overlaps(Box{0, 0, kScreenWidth, kScreenHeight}) ||
                           Box{0, 0, kScreenWidth, kScreenHeight}.contains(e->x(), e->y());
    }
    return e;
}

Entity* World::create(std::string_view kind, double x, double y) {
    Selector s = kinds_.resolve(kind);
    return s.kind >= 0 ? create(s.kind, x, y) : nullptr;
}

void World::destroy(Entity& e) {
    if (!e.alive_) return;
    if (handlerDepth_ == 0) {
        e.alive_ = false;
        grid_.remove(e);
        return;
    }
    // Still alive until applyDestroys, so queries go on finding it for now. A second call before
    // then queues it again, which the alive_ test there absorbs.
    pendingDestroy_.push_back(&e);
}

// Takes only the entries queued from index `from` on: with 5 queued and `from` 3 it handles
// entries 3 and 4 and leaves the first 3 for another call.
void World::applyDestroys(size_t from) {
    for (size_t i = from; i < pendingDestroy_.size(); ++i) {
        Entity* e = pendingDestroy_[i];
        if (!e->alive_) continue;
        e->alive_ = false;
        grid_.remove(*e);
    }
    pendingDestroy_.resize(from);
}

Entity* World::get(int id) const {
    auto it = byId_.find(id);
    // byId_ keeps dead entities until compact, hence the alive test.
    return it != byId_.end() && it->second->alive() ? it->second : nullptr;
}

Selector World::sel(std::string_view name) const {
    Selector s = kinds_.resolve(name);
    if (!s.valid()) {
        std::fprintf(stderr, "turret-road: unknown kind or family '%.*s'\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return s;
}

Entity* World::first(Selector s) const {
    Entity* found = nullptr;
    forEach(s, [&](Entity& e) {
        if (!found) found = &e;
    });
    return found;
}

int World::count(Selector s) const {
    int n = 0;
    forEach(s, [&](Entity&) { ++n; });
    return n;
}

std::vector<Entity*> World::liveEntities() const {
    std::vector<Entity*> out;
    // create only appends and compact keeps the order, so this gives creation order.
    for (const auto& e : entities_)
        if (e->alive()) out.push_back(e.get());
    return out;
}

// --- Queries ----------------------------------------------------------------------------

void World::noteMoved(Entity& e) {
    // The flag keeps an entity in the list once, however often it moves before the next query.
    if (e.gridDirty_) return;
    e.gridDirty_ = true;
    movedSinceFlush_.push_back(&e);
}

void World::flushGrid() {
    for (Entity* e : movedSinceFlush_) {
        e->gridDirty_ = false;
        // A dead one has already left the grid and must not be put back.
        if (e->alive()) grid_.place(*e);
    }
    movedSinceFlush_.clear();
}

Entity* World::nearest(Selector s, double x, double y, const Entity* exclude) {
    if (!s.valid()) return nullptr;
    // Moves are gathered by noteMoved and reach the grid only in this call, so a query must flush
    // first or search old places.
    flushGrid();
    Entity* best = nullptr;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int ring = 0;; ++ring) {
        bool more = grid_.visitRing(x, y, ring, [&](Entity& e) {
            if (!e.alive() || &e == exclude || !e.is(s)) return;
            double d = pointDistance(x, y, e.x(), e.y());
            // Equal distances go to the lower id, whatever order the grid visits in.
            if (d < bestDist || (d == bestDist && best && e.id() < best->id())) {
                best = &e;
                bestDist = d;
            }
        });
        if (!more) break;
        // Anything in a further ring is at least `ring` cells away.
        if (best && bestDist <= ring * SpatialGrid::kCellSize) break;
    }
    return best;
}

Entity* World::at(Selector s, double x, double y, const Entity* exclude) {
    if (!s.valid()) return nullptr;
    flushGrid();
    Entity* found = nullptr;
    grid_.visit(Box{x, y, x, y}, [&](Entity& e) {
        if (!e.alive() || &e == exclude || !e.hasBox() || !e.is(s)) return;
        if (!e.box().contains(x, y)) return;
        if (!found || e.id() < found->id()) found = &e;
    });
    return found;
}

bool World::overlaps(Selector s, const Box& box, const Entity* exclude) {
    if (!s.valid()) return false;
    flushGrid();
    bool hit = false;
    grid_.visit(box, [&](Entity& e) {
        // `hit` is tested first: without it a later miss would overwrite an earlier hit.
        if (hit || !e.alive() || &e == exclude || !e.hasBox() || !e.is(s)) return;
        hit = e.box().overlaps(box);
    });
    return hit;
}

// --- Screens ----------------------------------------------------------------------------

void World::gotoScreen(const std::string& name) {
    // One request is kept: a later call replaces it. An empty name counts as no request.
    pendingScreen_ = name;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::restart() {
    pendingRestart_ = true;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::quit() {
    if (!quit_ && platform_.journal) platform_.journal->quit();
    quit_ = true;
}

void World::addVirtualKey(const Box& area, Key key) {
    virtualKeys_.emplace_back(area, key);
}

void World::discardAll() {
    // Marked dead, not freed, and no handler is told; compact frees them, so pointers still held
    // in this step stay valid.
    for (auto& e : entities_) {
        if (!e->alive_) continue;
        e->alive_ = false;
    }
    grid_.clear();
    for (auto& e : entities_) e->inGrid_ = false;
    movedSinceFlush_.clear();
    pendingDestroy_.clear();
}

void World::openScreen(const std::string& name) {
    const ScreenDef* def = screens_.find(name);
    if (!def) {
        std::fprintf(stderr, "turret-road: no screen named '%s'\n", name.c_str());
        return;
    }
    discardAll();
    screen_ = name;
    if (platform_.journal) platform_.journal->screen(name);
    // Copied: a creation handler may ask for another screen and so replace what `def` shows.
    std::vector<ScreenEntry> entries = def->entries;
    for (const auto& entry : entries) {
        Selector s = kinds_.resolve(entry.kind);
        if (s.kind < 0) {
            std::fprintf(stderr, "turret-road: screen %s names unknown kind '%s'\n", name.c_str(),
                         entry.kind.c_str());
            continue;
        }
        create(s.kind, entry.x, entry.y);
        // By now another screen has been opened; carrying on would mix this one's entities into
        // it.
        if (screen_ != name) return;
    }
}

void World::applyScreenRequest() {
    // Loops because a screen's creation handlers may themselves ask for another screen.
    while (pendingRestart_ || !pendingScreen_.empty()) {
        // A restart outranks a screen asked for at the same time and drops it.
        if (pendingRestart_) {
            pendingRestart_ = false;
            pendingScreen_.clear();
            virtualKeys_.clear();
            if (platform_.journal) platform_.journal->restart();
            // With the depth raised, gotoScreen and restart called by creation handlers only leave
            // their request, and this loop serves it instead of a nested call.
            ++handlerDepth_;
            openScreen(firstScreen_);
            --handlerDepth_;
        } else {
            // Moved to a local since openScreen keeps a reference to the name while handlers may
            // assign pendingScreen_. The clear after it matters too: a moved-from string may keep
            // its text, and the loop would then not end.
            std::string next = std::move(pendingScreen_);
            pendingScreen_.clear();
            if (!screens_.find(next)) continue;
            ++handlerDepth_;
            openScreen(next);
            --handlerDepth_;
        }
    }
}

// --- The frame --------------------------------------------------------------------------

template <class F>
void World::eachWith(std::uint32_t handler, F&& f) {
    // Entities created during a phase join the phases after it, not this one.
    size_t n = entities_.size();
    // By index, because a handler that creates an entity may reallocate the vector; the entities
    // stay where they are, each in its own allocation.
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->alive() || !(kinds_.info(e->kind()).handlers & handler)) continue;
        run(*e, [&] { f(*e); });
    }
}

// The order of these phases is what the game's rules are written against: hover flags are
// cleared before the pointer sets them, key and pointer input is seen by the same frame's
// update, contacts come after every update and motion, and drawing sees the final state.
void World::step() {
    eachWith(kOnBeginFrame, [](Entity& e) { e.onBeginFrame(); });
    phaseTimers();
    phaseKeys();
    phasePointer();
    eachWith(kOnUpdate, [](Entity& e) { e.onUpdate(); });
    phaseMotion();
    phaseContacts();
    eachWith(kOnEndFrame, [](Entity& e) { e.onEndFrame(); });
    phaseAnimation();
    phaseDraw();
    compact();
    ++frame_;
}

void World::phaseTimers() {
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->alive()) continue;
        // Count every armed timer down first, so a timer set by another timer's handler in
        // this stage still waits its full count.
        unsigned due = 0;
        for (int t = 0; t < kTimerCount; ++t) {
            int& c = e->timers_[static_cast<size_t>(t)];
            if (c == kTimerOff) continue;
            if (--c <= 0) {
                c = kTimerOff;
                // With timers 0 and 3 due this holds 1 + 8 = 9, and they run in that order; an
                // entity destroyed by the first gets no second call.
                due |= 1u << t;
            }
        }
        if (!due || !(kinds_.info(e->kind()).handlers & kOnTimer)) continue;
        for (int t = 0; t < kTimerCount && e->alive(); ++t)
            if (due & (1u << t)) run(*e, [&] { e->onTimer(t); });
    }
}

void World::phaseKeys() {
    InputFrame& in = input_;
    // A press on a virtual key's area is written into the input itself, so both the loop below and
    // a later look at the keys in this frame see it as a real key.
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
    // Held and hover exclude each other: with the left button down onPointerOver is not sent, and
    // with only another button down neither is.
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
    // Compared with the last frame's flag, which is renewed only after both passes, so one
    // crossing gives one enter or one leave.
    eachWith(kOnPointerEnter, [&](Entity& e) {
        if (!e.pointerInside_ && pointerOver(e)) e.onPointerEnter();
    });
    eachWith(kOnPointerLeave, [&](Entity& e) {
        if (e.pointerInside_ && !pointerOver(e)) e.onPointerLeave();
    });
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (e->alive() && (kinds_.info(e->kind()).handlers & (kOnPointerEnter | kOnPointerLeave)))
            e->pointerInside_ = pointerOver(*e);
    }
}

void World::phaseMotion() {
    const Box screen{0, 0, kScreenWidth, kScreenHeight};
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->alive()) continue;
        if (e->road_ != kNoRoad) {
            const Road& r = roads_.get(e->road_);
            // The position is a share of the road, so speed is divided by length: 4 units a frame
            // on a road of 200 adds 0.02, 50 frames in all. A road without length ends at once.
            double p = r.length() > 0 ? e->roadPosition_ + e->roadSpeed / r.length() : 1;
            bool ended = p >= 1 || p < 0;
            e->setRoadPosition(p);
            if (ended) {
                // Cleared before the handler runs, so onEndOfPath can set the entity on a new road
                // without losing it.
                e->road_ = kNoRoad;
                if (kinds_.info(e->kind()).handlers & kOnEndOfPath)
                    run(*e, [e] { e->onEndOfPath(); });
                if (!e->alive()) continue;
            }
        } else {
            if (e->friction != 0 && e->speed_ != 0) {
                // Clamped at zero so friction stops an entity and never turns it back: speed 1
                // with friction 3 gives 0, not -2.
                double s = e->speed_ > 0 ? std::max(0.0, e->speed_ - e->friction)
                                         : std::min(0.0, e->speed_ + e->friction);
                e->setSpeed(s);
            }
            if (e->hspeed_ != 0 || e->vspeed_ != 0)
                e->setPosition(e->x_ + e->hspeed_, e->y_ + e->vspeed_);
        }
        if (kinds_.info(e->kind()).handlers & kOnLeaveScreen) {
            bool inside = e->hasBox() ? e->box().overlaps(screen) : screen.contains(e->x_, e->y_);
            bool left = e->insideScreen_ && !inside;
            // Stored before the handler, so leaving is told once and again only after a return.
            e->insideScreen_ = inside;
            if (left) run(*e, [e] { e->onLeaveScreen(); });
        }
    }
}

void World::phaseContacts() {
    // Only the kinds some contact names go into the grid.
    std::vector<ContactGrid::Item>& items = contactItems_;
    items.clear();
    for (const auto& owned : entities_) {
        Entity* e = owned.get();
        if (!e->alive() || !e->hasBox() || !isContactTarget_[static_cast<size_t>(e->kind())])
            continue;
        // Boxes are taken once, before any contact handler runs: a target that moves during the
        // phase is still met where it stood.
        items.push_back({e->box(), e, e->kind(), e->id()});
    }
    if (items.empty()) return;
    contactGrid_.build(items);

    std::vector<Entity*>& candidates = contactCandidates_;
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* a = entities_[i].get();
        if (!a->alive() || !a->hasBox()) continue;
        const KindInfo& info = kinds_.info(a->kind());
        if (!(info.handlers & kOnContact)) continue;
        for (const Selector& target : info.contacts) {
            if (!a->alive()) break;
            candidates.clear();
            // The box of `a` is read anew for each target, and only `a` is told: the other side
            // hears of the meeting when its own contacts name this kind.
            contactGrid_.visit(a->box(), [&](const ContactGrid::Item& b) {
                if (b.entity != a && kinds_.matches(b.kind, target)) candidates.push_back(b.entity);
            });
            // Reported in creation order, so "the first contact" is the same on every run.
            std::sort(candidates.begin(), candidates.end(),
                      [](Entity* l, Entity* r) { return l->id() < r->id(); });
            for (Entity* b : candidates) {
                // An earlier onContact in this loop may have destroyed either side.
                if (!a->alive()) break;
                if (!b->alive()) continue;
                run(*a, [&] { a->onContact(*b); });
            }
        }
    }
}

void World::phaseAnimation() {
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->alive() || e->sprite_ == kNoSprite) continue;
        double frames = sprites().info(e->sprite_).frames;
        e->frame += e->animationRate;
        bool ended = false;
        if (e->frame >= frames) {
            // The overshoot is kept so the rate stays even: with 4 frames, 3.5 + 1 becomes 0.5,
            // and backwards 0 - 0.5 becomes 3.5.
            e->frame -= frames;
            ended = true;
        } else if (e->frame < 0) {
            e->frame += frames;
            ended = true;
        }
        if (ended && (kinds_.info(e->kind()).handlers & kOnAnimationEnd))
            run(*e, [e] { e->onAnimationEnd(); });
    }
}

void World::phaseDraw() {
    // Bucketed by layer (few layers, many entities): creation order is kept within a layer
    // without sorting every entity every frame.
    for (auto& bucket : drawBuckets_) bucket.second.clear();
    for (const auto& owned : entities_) {
        Entity* e = owned.get();
        if (!e->alive() || !e->visible) continue;
        int layer = kinds_.info(e->kind()).layer;
        auto it = std::lower_bound(drawBuckets_.begin(), drawBuckets_.end(), layer,
                                   [](const auto& b, int l) { return b.first < l; });
        if (it == drawBuckets_.end() || it->first != layer)
            it = drawBuckets_.insert(it, {layer, {}});
        it->second.push_back(e);
    }
    draws_.clear();
    Draw d(draws_, drawState_);
    for (auto& [layer, bucket] : drawBuckets_) {
        for (Entity* e : bucket) {
            // A draw handler may have destroyed an entity further on.
            if (!e->alive()) continue;
            if (kinds_.info(e->kind()).handlers & kOnDraw)
                run(*e, [&] { e->onDraw(d); });
            else
                e->drawSelf(d);
        }
    }
}

void World::compact() {
    auto dead = [](Entity* e) { return !e->alive(); };
    // The lists of plain pointers are purged before entities_ lets go of the objects, as the
    // `dead` test reads each entity and would otherwise read freed memory.
    for (auto& list : byKind_)
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    for (auto& list : byFamily_)
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    movedSinceFlush_.erase(std::remove_if(movedSinceFlush_.begin(), movedSinceFlush_.end(), dead),
                           movedSinceFlush_.end());
    for (auto& e : entities_)
        if (!e->alive()) byId_.erase(e->id());
    entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                   [](const std::unique_ptr<Entity>& e) { return !e->alive(); }),
                    entities_.end());
}

}  // namespace tr
