#include "runtime/space/contact_memo.h"

namespace tr {

ContactMemo::Seeker& ContactMemo::newSeeker(EntityId owner, std::int32_t& slot) {
    // A slot left from before a clear() may now belong to another seeker, or to none.
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::int32_t>(seekers_.size());
        seekers_.emplace_back();
    }
    Seeker& s = seekers_[static_cast<size_t>(slot)];
    s.owner = owner;
    s.valid = false;
    return s;
}

void ContactMemo::growTo(size_t kind) {
    changedAt_.resize(kind + 1, 0);
}

void ContactMemo::releaseSlot(EntityId owner, std::int32_t slot) {
    if (static_cast<size_t>(slot) >= seekers_.size()) return;
    Seeker& s = seekers_[static_cast<size_t>(slot)];
    if (s.owner != owner) return;
    s.owner = kNoEntity;
    s.valid = false;
    // Its lists keep their room for the next seeker, but no pointer to the dead.
    for (Partners& p : s.partners) p.clear();
    free_.push_back(slot);
}

void ContactMemo::clear() {
    seekers_.clear();
    free_.clear();
    targets_.clear();
}

}  // namespace tr
