#pragma once
// The contact phase: every entity that handles contact meets the contact targets its hit box
// overlaps, in creation order, each name's partners in creation order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/space/contact_grid.h"
#include "runtime/space/contact_memo.h"
#include "runtime/space/geometry.h"
#include "runtime/types.h"
#include "runtime/world/kind.h"

namespace tr {

class Entity;
class EntityIndex;
class World;

class ContactPhase {
  public:
    // Works out, once every kind exists, which kinds each contact name matches.
    void start(const KindRegistry& kinds);
    void run(World& world);

    // A target of this kind was made, moved, changed its box or died.
    void noteChanged(KindId kind) { memo_.noteChanged(kind); }
    // The entity holding this memo handle is gone.
    void release(EntityId id, const ContactMemoHandle& h) { memo_.release(id, h); }
    // Every record dropped, as when the world is emptied.
    void clear() { memo_.clear(); }

  private:
    // For a kind that handles contact: per partner kind, the indexes of its contact names that
    // partner answers to (names[first[kind]] up to names[first[kind + 1]]); the kinds that
    // answer to one; its group.
    struct Names {
        std::vector<std::uint32_t> first;
        std::vector<std::uint32_t> names;
        std::vector<KindId> kinds;
        size_t group = 0;
    };
    // Seeker kinds that can meet the same kinds form a group; the phase works out once per
    // group when any of those kinds last changed.
    struct Group {
        std::vector<KindId> kinds;
        std::uint64_t changedAt = 0;
    };
    // One entity looking for its partners.
    struct Seeker {
        Entity* entity;
        const std::vector<Selector>& targets;
        const Names& names;
    };
    // What one run of the phase decides as it goes.
    struct Pass {
        bool useGrid = false;
        bool gridBuilt = false;
        size_t deadBefore = 0;
    };

    // Takes the targets' boxes as they are when the phase begins, and when each group's kinds
    // last changed.
    void refreshTargets(const EntityIndex& entities);
    // Finds the partners of the seeker's target names from `from` on; returns how many.
    size_t gather(const Seeker& seeker, Pass& pass, std::vector<ContactMemo::Partners>& found,
                  size_t from, const Box& box);
    // Runs the seeker's contact handler with each partner it met, name by name.
    void meetPartners(World& world, const EntityIndex& entities, const Seeker& seeker, Pass& pass,
                      const std::vector<ContactMemo::Partners>* found, Box box);
    void buildGrid();

    // Per contact name of a kind: the partners found again after a contact moved the seeker.
    std::vector<ContactMemo::Partners> candidates_;
    ContactGrid grid_;
    std::vector<ContactGrid::Item> gridItems_;
    ContactMemo memo_;
    std::vector<KindId> targetKinds_;  // the kinds some kind's contacts name
    std::vector<Names> nameTables_;
    std::vector<Group> groups_;
    size_t lookers_ = 0;            // seekers that looked for partners in the last phase
    std::uint64_t phaseStamp_ = 0;  // the change count as the last phase began
};

}  // namespace tr
