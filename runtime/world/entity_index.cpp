#include "runtime/world/entity_index.h"

#include <algorithm>

namespace tr {

EntityIndex::EntityIndex(const KindRegistry& kinds) : kinds_(kinds) {
    byFamily_.resize(64);
}

Entity& EntityIndex::make(const KindInfo& kind) {
    std::unique_ptr<Entity> owned = kind.make();
    Entity& e = *owned;
    e.id_ = nextId_++;
    e.bindKind(kind);
    entities_.push_back(std::move(owned));
    enter(e);
    return e;
}

Entity& EntityIndex::putBack(std::unique_ptr<Entity> owned) {
    Entity& e = *owned;
    entities_.push_back(std::move(owned));
    enter(e);
    return e;
}

void EntityIndex::enter(Entity& e) {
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
}

void EntityIndex::markDead(Entity& e) {
    e.alive_ = false;
    ++deadSinceCompact_;
    firstDeadId_ = std::min(firstDeadId_, e.id_);
    const auto k = static_cast<size_t>(e.kind_);
    if (kindHasDead_.size() <= k) kindHasDead_.resize(k + 1, false);
    if (!kindHasDead_[k]) {
        kindHasDead_[k] = true;
        kindsWithDead_.push_back(e.kind_);
    }
}

void EntityIndex::clear() {
    ids_.clear();
    for (auto& list : byKind_) list.clear();
    for (auto& list : byFamily_) list.clear();
    for (auto& list : byHandler_) list.clear();
    timed_.entities.clear();
    timed_.cursor = 0;
    moving_.entities.clear();
    moving_.cursor = 0;
    for (KindId k : kindsWithDead_) kindHasDead_[static_cast<size_t>(k)] = false;
    kindsWithDead_.clear();
    deadSinceCompact_ = 0;
    firstDeadId_ = std::numeric_limits<EntityId>::max();
    entities_.clear();
}

Entity* EntityIndex::get(EntityId id) const {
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

Entity* EntityIndex::first(Selector s) const {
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

int EntityIndex::count(Selector s) const {
    int n = 0;
    forEach(s, [&](Entity&) { ++n; });
    return n;
}

std::vector<Entity*> EntityIndex::live() const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (e->alive()) out.push_back(e.get());
    return out;
}

void EntityIndex::insertById(ById& list, Entity& e) {
    // Almost always the newest entity, which goes at the end.
    auto byId = [](const Entity* a, EntityId id) { return a->id() < id; };
    std::vector<Entity*>& v = list.entities;
    auto at = v.empty() || v.back()->id() < e.id()
                  ? v.end()
                  : std::lower_bound(v.begin(), v.end(), e.id(), byId);
    const auto place = static_cast<size_t>(at - v.begin());
    v.insert(at, &e);
    // The walk keeps its place: one that goes in before it is not seen again.
    if (list.walking && place <= list.cursor) ++list.cursor;
}

void EntityIndex::noteTimed(Entity& e) {
    if (e.timerListed_) return;
    e.timerListed_ = true;
    insertById(timed_, e);
}

void EntityIndex::noteMoving(Entity& e) {
    e.motionListed_ = true;
    insertById(moving_, e);
}

bool EntityIndex::tidyLists() {
    // Timers run out in frames where nothing dies, so this list is tidied every frame.
    auto untimed = [](Entity* e) {
        if (e->alive())
            for (int t : e->timers_)
                if (t != kTimerOff) return false;
        e->timerListed_ = false;
        return true;
    };
    std::vector<Entity*>& timed = timed_.entities;
    timed.erase(std::remove_if(timed.begin(), timed.end(), untimed), timed.end());
    if (deadSinceCompact_ == 0) return false;
    deadSinceCompact_ = 0;
    auto dead = [](Entity* e) { return !e->alive(); };
    auto tidy = [&](std::vector<Entity*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    };
    // Only the lists the dead were in.
    FamilyMask families = 0;
    std::uint32_t handlers = 0;
    for (KindId k : kindsWithDead_) {
        kindHasDead_[static_cast<size_t>(k)] = false;
        tidy(byKind_[static_cast<size_t>(k)]);
        families |= kinds_.info(k).families;
        handlers |= kinds_.info(k).handlers;
    }
    kindsWithDead_.clear();
    for (FamilyMask f = families; f; f &= f - 1)
        tidy(byFamily_[static_cast<size_t>(__builtin_ctzll(f))]);
    for (std::uint32_t h = handlers; h; h &= h - 1)
        tidy(byHandler_[static_cast<size_t>(__builtin_ctz(h))]);
    // The moving list also lets go of those come to rest.
    std::vector<Entity*>& moving = moving_.entities;
    moving.erase(std::remove_if(moving.begin(), moving.end(),
                                [](Entity* e) {
                                    if (e->alive() && e->mayMove()) return false;
                                    e->motionListed_ = false;
                                    return true;
                                }),
                 moving.end());
    return true;
}

}  // namespace tr
