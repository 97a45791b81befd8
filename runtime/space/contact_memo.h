#pragma once
// What the contact phase keeps from one frame to the next. Most contact targets stand still
// (road markers, buttons, scenery, turrets at rest), and a seeker that stands still among them
// meets the same partners frame after frame: each kind remembers when its boxes last changed,
// each kind's boxes are taken again only after a change, and each seeker remembers whom it
// met, which holds for as long as its own box and every kind it can meet stay as they were.
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/space/contact_grid.h"
#include "runtime/space/geometry.h"
#include "runtime/space/handles.h"
#include "runtime/types.h"

namespace tr {

class Entity;

class ContactMemo {
  public:
    using Partners = std::vector<std::pair<EntityId, Entity*>>;

    // What one seeker met: per contact name, its partners by id.
    struct Seeker {
        EntityId owner = kNoEntity;
        bool valid = false;
        Box box;                  // the seeker's box when it looked
        std::uint64_t stamp = 0;  // the change count when the targets it looked among were taken
        size_t met = 0;           // partners found, over all names
        std::vector<Partners> partners;
    };

    // A box of this kind changed: one was made, destroyed, moved, resized or given a sprite
    // with another hit box.
    void noteChanged(KindId k) {
        const auto i = static_cast<size_t>(k);
        // Out of line: every move comes through here, and growing is for the first few.
        if (i >= changedAt_.size()) [[unlikely]]
            growTo(i);
        changedAt_[i] = ++changes_;
    }
    std::uint64_t changes() const { return changes_; }
    std::uint64_t changedAt(KindId k) const {
        const auto i = static_cast<size_t>(k);
        return i < changedAt_.size() ? changedAt_[i] : 0;
    }

    // Takes the boxes of a kind's targets again (`take(items)` fills them) if the kind changed
    // since they were last taken, so targets() answers as of now.
    template <class Take>
    void refreshTargets(KindId k, Take&& take);
    const std::vector<ContactGrid::Item>& targets(KindId k) const {
        return targets_[static_cast<size_t>(k)].items;
    }

    // The seeker's record, found through the seeker's own handle (made when it has none).
    Seeker& seeker(EntityId owner, ContactMemoHandle& h) {
        const std::int32_t slot = h.slot_;
        if (slot >= 0 && static_cast<size_t>(slot) < seekers_.size() &&
            seekers_[static_cast<size_t>(slot)].owner == owner)
            return seekers_[static_cast<size_t>(slot)];
        return newSeeker(owner, h.slot_);
    }
    // Gives a destroyed seeker's record back, if it has one.
    void release(EntityId owner, const ContactMemoHandle& h) {
        if (h.slot_ >= 0) releaseSlot(owner, h.slot_);
    }
    // Forgets every record (the entities they point to are gone).
    void clear();

  private:
    Seeker& newSeeker(EntityId owner, std::int32_t& slot);
    void releaseSlot(EntityId owner, std::int32_t slot);
    void growTo(size_t kind);
    std::uint64_t changes_ = 0;
    std::vector<std::uint64_t> changedAt_;  // by kind
    struct Targets {
        std::uint64_t takenAt = 0;
        bool taken = false;
        std::vector<ContactGrid::Item> items;
    };
    std::vector<Targets> targets_;  // by kind
    std::vector<Seeker> seekers_;
    std::vector<std::int32_t> free_;
};

template <class Take>
void ContactMemo::refreshTargets(KindId k, Take&& take) {
    const auto i = static_cast<size_t>(k);
    if (i >= targets_.size()) targets_.resize(i + 1);
    Targets& t = targets_[i];
    if (t.taken && changedAt(k) <= t.takenAt) return;
    t.items.clear();
    take(t.items);
    t.taken = true;
    t.takenAt = changes_;
}

}  // namespace tr
