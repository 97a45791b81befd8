// The contact phase: every entity that handles contact meets the contact targets its hit box
// overlaps, in creation order, each name's partners in creation order.
#include <algorithm>

#include "runtime/world/world.h"

namespace tr {

namespace {

// Fewer seekers than this that must look read their targets' boxes straight through: a grid
// costs more to build than they would save.
constexpr size_t kContactGridFrom = 8;

bool sameBox(const Box& l, const Box& r) {
    return l.left == r.left && l.top == r.top && l.right == r.right && l.bottom == r.bottom;
}

}  // namespace

void World::phaseContacts() {
    const std::vector<Entity*>& seekers = withHandler(kOnContact);
    if (seekers.empty()) return;
    // The targets are met as they are when the phase begins: an entity made or moved by a
    // contact is met where it was then. Only the kinds some contact names are taken, never a
    // box out of the world, and a kind's boxes only again after it changed.
    for (KindId k : contactTargetKinds_)
        contactMemo_.refreshTargets(k, [&](std::vector<ContactGrid::Item>& items) {
            for (Entity* e : byKind_[static_cast<size_t>(k)]) {
                if (!e->alive() || !e->hasBox()) continue;
                Box box = e->box();
                if (inWorld(box)) items.push_back({box, e, e->kind(), e->id()});
            }
        });
    const std::uint64_t stamp = contactMemo_.changes();
    for (ContactGroup& g : contactGroups_) {
        g.changedAt = 0;
        for (KindId t : g.kinds) g.changedAt = std::max(g.changedAt, contactMemo_.changedAt(t));
    }
    // Many seekers that must look share a grid of every target; a few read the boxes of the
    // kinds they can meet straight through, which costs less than building one. Either finds
    // the same partners. Last frame's count is the first guess, and the grid is built as soon
    // as enough have looked.
    bool useGrid = contactLookers_ >= kContactGridFrom;
    bool gridBuilt = false;
    contactLookers_ = 0;

    const size_t deadBefore = deadSinceCompact_;
    // Those made by a contact handler wait for the next frame.
    const size_t n = seekers.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* a = seekers[i];
        if (!a->alive() || !a->hasBox()) continue;
        const std::vector<Selector>& targets = kinds_.info(a->kind()).contacts;
        if (targets.empty()) continue;  // it names nothing to meet
        const ContactNames& names = contactNameTables_[static_cast<size_t>(a->kind())];
        // One look finds the partners of every target name, sorted by id so "the first
        // contact" is the same on every run.
        auto gather = [&](std::vector<ContactMemo::Partners>& found, size_t from, const Box& box) {
            if (++contactLookers_ >= kContactGridFrom) useGrid = true;
            if (found.size() < targets.size()) found.resize(targets.size());
            for (size_t k = from; k < targets.size(); ++k) found[k].clear();
            if (!inWorld(box)) return size_t{0};  // out of the world, it meets nothing
            size_t met = 0;
            auto meet = [&](const ContactGrid::Item& b) {
                if (b.entity == a) return;
                const auto t = static_cast<size_t>(b.kind);
                for (std::uint32_t i = names.first[t]; i < names.first[t + 1]; ++i)
                    if (names.names[i] >= from) {
                        found[names.names[i]].push_back({b.id, b.entity});
                        ++met;
                    }
            };
            if (useGrid) {
                if (!gridBuilt) buildContactGrid();
                gridBuilt = true;
                contactGrid_.visit(
                    box,
                    [&](KindId t) {
                        const auto k = static_cast<size_t>(t);
                        return names.first[k] != names.first[k + 1];
                    },
                    meet);
            } else {
                for (KindId t : names.kinds)
                    for (const ContactGrid::Item& b : contactMemo_.targets(t))
                        if (b.box.overlaps(box)) meet(b);
            }
            for (size_t k = from; k < targets.size(); ++k)
                std::sort(found[k].begin(), found[k].end(),
                          [](const auto& l, const auto& r) { return l.first < r.first; });
            return met;
        };
        // What it met last holds while its box and every kind it can meet are as they were.
        // Where one of those kinds changed since the last phase, no record can hold, and one
        // kept now would likely not hold next frame either (a crowd on the move).
        Box box = a->box();
        const std::uint64_t targetsChanged = contactGroups_[names.group].changedAt;
        const std::vector<ContactMemo::Partners>* found = &contactCandidates_;
        size_t met = 0;
        if (targetsChanged > contactPhaseStamp_) {
            met = gather(contactCandidates_, 0, box);
        } else {
            ContactMemo::Seeker& memo = contactMemo_.seeker(a->id(), a->contactMemo_);
            if (!memo.valid || memo.stamp < targetsChanged || !sameBox(memo.box, box)) {
                memo.met = gather(memo.partners, 0, box);
                memo.valid = true;
                memo.box = box;
                memo.stamp = stamp;
            }
            met = memo.met;
            found = &memo.partners;
        }
        if (met == 0) continue;  // no handler runs, so nothing can move it
        // A contact that changes the box makes the names after it look again.
        // Only a handler can move it; a kind may name many targets, most of them not here.
        bool handlerRan = false;
        for (size_t k = 0; k < targets.size() && a->alive(); ++k) {
            if (handlerRan && !sameBox(a->box(), box)) {
                box = a->box();
                gather(contactCandidates_, k, box);
                found = &contactCandidates_;
            }
            handlerRan = false;
            for (const auto& partner : (*found)[k]) {
                Entity* b = partner.second;
                if (!a->alive()) break;
                // Every partner was alive when the phase began: while nothing has died since,
                // none needs reading to know it still is.
                if (deadSinceCompact_ != deadBefore && !b->alive()) continue;
                run(*a, [&] { a->onContact(*b); });
                handlerRan = true;
            }
        }
    }
    contactPhaseStamp_ = stamp;
}

void World::buildContactGrid() {
    std::vector<ContactGrid::Item>& items = contactItems_;
    items.clear();
    for (KindId t : contactTargetKinds_) {
        const std::vector<ContactGrid::Item>& taken = contactMemo_.targets(t);
        items.insert(items.end(), taken.begin(), taken.end());
    }
    contactGrid_.build(items);
}

}  // namespace tr
