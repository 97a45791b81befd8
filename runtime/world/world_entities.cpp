// The entity store: creating, destroying and finding entities by id, kind or family.
#include "runtime/world/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tr {

Entity* World::create(KindId kind, double x, double y) {
    if (kind < 0 || kind >= kinds_.count()) return nullptr;
    if (byKind_.size() < static_cast<size_t>(kinds_.count()))
        byKind_.resize(static_cast<size_t>(kinds_.count()));
    const KindInfo& info = kinds_.info(kind);
    std::unique_ptr<Entity> owned = info.make();
    Entity* e = owned.get();
    e->world_ = this;
    e->id_ = nextId_++;
    e->bindKind(info);
    e->x_ = x;
    e->y_ = y;
    e->sprite_ = info.sprite;
    entities_.push_back(std::move(owned));
    index(*e);
    run([e] { e->onCreate(); });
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

void World::index(Entity& e) {
    contacts_.noteChanged(e.kind_);
    ids_.push_back(e.id_);
    byKind_[static_cast<size_t>(e.kind_)].push_back(&e);
    for (FamilyMask f = e.families_; f; f &= f - 1)
        byFamily_[static_cast<size_t>(__builtin_ctzll(f))].push_back(&e);
    for (std::uint32_t h = e.handlers_; h; h &= h - 1)
        byHandler_[static_cast<size_t>(__builtin_ctz(h))].push_back(&e);
    e.motionListed_ = false;
    if (e.mayMove()) noteMoving(e);
    e.timerListed_ = false;
    for (int t : e.timers_)
        if (t != kTimerOff) {
            noteTimed(e);
            break;
        }
    grid_.place(e);
}

void World::clearIndexes() {
    ids_.clear();
    for (auto& list : byKind_) list.clear();
    for (auto& list : byFamily_) list.clear();
    for (auto& list : byHandler_) list.clear();
    drawing_.forgetDrawers();
    timed_.clear();
    timedCursor_ = 0;
    moving_.clear();
    movingCursor_ = 0;
    for (KindId k : kindsWithDead_) kindHasDead_[static_cast<size_t>(k)] = false;
    kindsWithDead_.clear();
    deadSinceCompact_ = 0;
    firstDeadId_ = std::numeric_limits<EntityId>::max();
    movedSinceFlush_.clear();
    contacts_.clear();
}

namespace {

// Enters an entity into a list kept by id (timers, motion). The phase reading the list, if it
// runs, keeps its place: one that goes in before it is not seen again.
void insertById(std::vector<Entity*>& list, Entity& e, bool phaseRunning, size_t& cursor) {
    // Almost always the newest entity, which goes at the end.
    auto byId = [](const Entity* a, EntityId id) { return a->id() < id; };
    auto at = list.empty() || list.back()->id() < e.id()
                  ? list.end()
                  : std::lower_bound(list.begin(), list.end(), e.id(), byId);
    const auto place = static_cast<size_t>(at - list.begin());
    list.insert(at, &e);
    if (phaseRunning && place <= cursor) ++cursor;
}

}  // namespace

void World::noteTimed(Entity& e) {
    if (e.timerListed_) return;
    e.timerListed_ = true;
    insertById(timed_, e, timersRunning_, timedCursor_);
}

void World::noteMoving(Entity& e) {
    e.motionListed_ = true;
    insertById(moving_, e, motionRunning_, movingCursor_);
}

void World::noteDead(Entity& e) {
    ++deadSinceCompact_;
    firstDeadId_ = std::min(firstDeadId_, e.id_);
    contacts_.noteChanged(e.kind_);
    const auto k = static_cast<size_t>(e.kind_);
    if (kindHasDead_.size() <= k) kindHasDead_.resize(k + 1, false);
    if (!kindHasDead_[k]) {
        kindHasDead_[k] = true;
        kindsWithDead_.push_back(e.kind_);
    }
}

void World::destroy(Entity& e) {
    if (!e.alive_) return;
    if (handlerDepth_ == 0) {
        e.alive_ = false;
        noteDead(e);
        grid_.remove(e);
        return;
    }
    pendingDestroy_.push_back(&e);
    handlerLeftWork_ = true;
}

void World::settleHandler(size_t mark) {
    handlerLeftWork_ = false;
    if (pendingDestroy_.size() > mark) applyDestroys(mark);
    if (pendingRestart_ || !pendingScreen_.empty()) applyScreenRequest();
    // Anything still waiting keeps the flag up for the next handler's end.
    handlerLeftWork_ = !pendingDestroy_.empty() || pendingRestart_ || !pendingScreen_.empty();
}

void World::applyDestroys(size_t from) {
    for (size_t i = from; i < pendingDestroy_.size(); ++i) {
        Entity* e = pendingDestroy_[i];
        if (!e->alive_) continue;
        e->alive_ = false;
        noteDead(*e);
        grid_.remove(*e);
    }
    pendingDestroy_.resize(from);
}

Entity* World::get(EntityId id) const {
    // Handlers look up the same few targets frame after frame: a small cache of where each id
    // was found answers most of them; it is checked against ids_, so compaction needs no care.
    size_t& cached = getCache_[static_cast<size_t>(id) % getCache_.size()];
    if (cached >= ids_.size() || ids_[cached] != id) {
        // A branch-free binary search over the ascending ids.
        // A reference to none, or to one older than every entity kept, is answered at once.
        size_t n = ids_.size();
        if (n == 0 || id < ids_.front() || id > ids_.back()) return nullptr;
        const EntityId* base = ids_.data();
        while (n > 1) {
            const size_t half = n / 2;
            base = base[half] < id ? base + half : base;
            n -= half;
        }
        base += *base < id;
        if (base == ids_.data() + ids_.size() || *base != id) return nullptr;
        cached = static_cast<size_t>(base - ids_.data());
    }
    Entity* e = entities_[cached].get();
    return e->alive() ? e : nullptr;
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
    if (!s.valid()) return nullptr;
    const std::vector<Entity*>* list = listOf(s);
    if (list) {
        for (Entity* e : *list)
            if (e->alive()) return e;
        return nullptr;
    }
    for (const auto& e : entities_)
        if (e->alive() && e->is(s)) return e.get();
    return nullptr;
}

int World::count(Selector s) const {
    int n = 0;
    forEach(s, [&](Entity&) { ++n; });
    return n;
}

std::vector<Entity*> World::liveEntities() const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (e->alive()) out.push_back(e.get());
    return out;
}

}  // namespace tr
