#pragma once
// The entity index: every entity of the world in creation order, found by id, by kind, by
// family and by the handlers its kind defines, and the two short lists the timer and motion
// phases walk. A destroyed entity stays in every list, marked dead, until the compaction that
// follows the frame, so every list can be walked while handlers create and destroy.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/types.h"
#include "runtime/world/entity.h"
#include "runtime/world/kind.h"

namespace tr {

class EntityIndex {
  public:
    explicit EntityIndex(const KindRegistry& kinds);
    EntityIndex(const EntityIndex&) = delete;
    EntityIndex& operator=(const EntityIndex&) = delete;

    // --- Storage.
    // Makes room for the lists of every kind declared by now.
    void fitKinds() {
        if (byKind_.size() < static_cast<size_t>(kinds_.count()))
            byKind_.resize(static_cast<size_t>(kinds_.count()));
    }
    // How many kinds the lists have room for.
    size_t kindsFitted() const { return byKind_.size(); }
    // Makes an entity of the kind with the next id and enters it into every list; the creation
    // handler, the place and the world are the caller's to give it.
    Entity& make(const KindInfo& kind);
    // Enters an entity put back from a saved game: it keeps its id and kind, and is newer than
    // every entity held.
    Entity& putBack(std::unique_ptr<Entity> owned);
    // The destruction of an entity takes effect: it stays, dead, until compact().
    void markDead(Entity& e);
    // Forgets every entity, dead or alive, and empties every list; numbering goes on.
    void clear();
    // The id the next entity gets: ids grow with creation and are never given twice.
    EntityId nextId() const { return nextId_; }
    // Where numbering goes on from, as a saved game says.
    void setNextId(EntityId id) { nextId_ = id; }

    // --- Finding.
    // The live entity with this id, or nullptr.
    Entity* get(EntityId id) const;
    // Every entity held in creation order, the dead ones until compaction.
    const std::vector<std::unique_ptr<Entity>>& all() const { return entities_; }
    const std::vector<Entity*>& ofKind(KindId k) const { return byKind_[static_cast<size_t>(k)]; }
    // The entities whose kind defines this one handler, in creation order.
    const std::vector<Entity*>& withHandler(Handler h) const {
        return byHandler_[static_cast<size_t>(__builtin_ctz(h))];
    }
    // The list by kind or by family that holds exactly the entities of s, if there is one.
    const std::vector<Entity*>* listOf(Selector s) const;
    // How many entities a question about s may have to ask at most.
    long candidatesOf(Selector s) const;
    // The first (earliest created) live entity of s, or nullptr.
    Entity* first(Selector s) const;
    int count(Selector s) const;
    // Calls f(Entity&) for every live entity of s, in creation order; those f makes are not
    // visited.
    template <class F>
    void forEach(Selector s, F&& f) const;
    // Every live entity in creation order.
    std::vector<Entity*> live() const;

    // --- The timer and motion phases' lists, each in creation order.
    // An entity armed a timer / may have started to move: it joins the list unless it is on it.
    void noteTimed(Entity& e);
    void noteMoving(Entity& e);
    // Calls f(Entity&) for every live entity on the list, in creation order. f may arm timers,
    // set moving, make and destroy: an entity that joins ahead of the walk is visited in it, one
    // behind it waits for the next walk, and so does every entity made during the walk.
    template <class F>
    void eachTimed(F&& f) {
        walk(timed_, f);
    }
    template <class F>
    void eachMoving(F&& f) {
        walk(moving_, f);
    }

    // --- Compaction.
    // How many entities died since the last compaction, and of which kinds.
    size_t deadSinceCompact() const { return deadSinceCompact_; }
    const std::vector<KindId>& kindsWithDead() const { return kindsWithDead_; }
    // Frees the dead, keeping the order and the ids of the rest; lets go of the entities with no
    // timer armed, and, when any died, of those come to rest. beforeFree(e) runs on each dead
    // entity just before it is freed.
    template <class F>
    void compact(F&& beforeFree);

  private:
    // A list kept by id, with the place of the walk over it while one runs.
    struct ById {
        std::vector<Entity*> entities;
        size_t cursor = 0;
        bool walking = false;
    };
    static void insertById(ById& list, Entity& e);
    template <class F>
    void walk(ById& list, F& f);
    void enter(Entity& e);
    // The lists' part of compact(); false when no entity died since the last one.
    bool tidyLists();

    const KindRegistry& kinds_;
    std::vector<std::unique_ptr<Entity>> entities_;  // creation order, dead ones until compact
    std::vector<EntityId> ids_;                   // entities_'s ids, ascending: get() searches it
    mutable std::array<size_t, 256> getCache_{};  // by id: where get() last found it
    EntityId nextId_ = 1;
    std::vector<std::vector<Entity*>> byKind_;
    std::vector<std::vector<Entity*>> byFamily_;
    // Per handler bit, the entities whose kind defines it, so a phase reads only those.
    std::array<std::vector<Entity*>, kHandlerBits> byHandler_;
    // The entities that may have a timer armed; the timer phase reads only these.
    ById timed_;
    // The entities that may move or watch for leaving the screen; the motion phase reads only
    // these (an entity at rest has nothing to do there).
    ById moving_;
    // Entities destroyed since the last compaction; none, and compact() has little to do.
    size_t deadSinceCompact_ = 0;
    // The earliest of them: compaction leaves every entity before it where it is.
    EntityId firstDeadId_ = std::numeric_limits<EntityId>::max();
    // The kinds those were of: only their lists need tidying.
    std::vector<KindId> kindsWithDead_;
    std::vector<bool> kindHasDead_;
};

// --- Template and inline definitions.

inline const std::vector<Entity*>* EntityIndex::listOf(Selector s) const {
    if (s.kind >= 0) return &byKind_[static_cast<size_t>(s.kind)];
    if ((s.family & (s.family - 1)) == 0)
        return &byFamily_[static_cast<size_t>(__builtin_ctzll(s.family))];
    return nullptr;  // several families: no list holds exactly them
}

inline long EntityIndex::candidatesOf(Selector s) const {
    if (s.kind >= 0) return static_cast<long>(byKind_[static_cast<size_t>(s.kind)].size());
    if ((s.family & (s.family - 1)) == 0)
        return static_cast<long>(byFamily_[static_cast<size_t>(__builtin_ctzll(s.family))].size());
    return static_cast<long>(entities_.size());
}

template <class F>
void EntityIndex::forEach(Selector s, F&& f) const {
    if (!s.valid()) return;
    if (const std::vector<Entity*>* list = listOf(s)) {
        // Index loop: f may create entities, which appends to the list.
        size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            Entity* e = (*list)[i];
            if (e->alive()) f(*e);
        }
        return;
    }
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (e->alive() && e->is(s)) f(*e);
    }
}

template <class F>
void EntityIndex::compact(F&& beforeFree) {
    if (!tidyLists()) return;
    // Every entity before the earliest dead stays where it is.
    size_t kept = static_cast<size_t>(std::lower_bound(ids_.begin(), ids_.end(), firstDeadId_) -
                                      ids_.begin());
    firstDeadId_ = std::numeric_limits<EntityId>::max();
    for (size_t i = kept; i < entities_.size(); ++i) {
        Entity& e = *entities_[i];
        if (!e.alive()) {
            beforeFree(e);
            continue;
        }
        if (kept != i) {
            entities_[kept] = std::move(entities_[i]);
            ids_[kept] = ids_[i];
        }
        ++kept;
    }
    entities_.resize(kept);
    ids_.resize(kept);
}

template <class F>
void EntityIndex::walk(ById& list, F& f) {
    // Made during the walk: its id is this or above.
    const EntityId madeBefore = nextId_;
    list.walking = true;
    for (list.cursor = 0; list.cursor < list.entities.size(); ++list.cursor) {
        Entity* e = list.entities[list.cursor];
        if (e->id() >= madeBefore) break;
        if (e->alive()) f(*e);
    }
    list.walking = false;
}

}  // namespace tr
