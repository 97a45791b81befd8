// The contact phase: every entity that handles contact meets the contact targets its hit box
// overlaps, in creation order, each name's partners in creation order.
#include <algorithm>

#include "runtime/world.h"

namespace tr {

namespace {

bool sameBox(const Box& l, const Box& r) {
    return l.left == r.left && l.top == r.top && l.right == r.right && l.bottom == r.bottom;
}

}  // namespace

void World::phaseContacts() {
    // Only the kinds some contact names go into the grid, and never a box out of the world.
    // The grid is a snapshot: an entity made or moved by a contact is met where it was when the
    // phase began.
    std::vector<ContactGrid::Item>& items = contactItems_;
    items.clear();
    const std::vector<Entity*>& seekers = withHandler(kOnContact);
    if (seekers.empty()) return;
    // Gathered kind by kind: the partners of each name are sorted by id before they are met.
    for (KindId k : contactTargetKinds_)
        for (Entity* e : byKind_[static_cast<size_t>(k)]) {
            if (!e->alive() || !e->hasBox()) continue;
            Box box = e->box();
            if (inWorld(box)) items.push_back({box, e, e->kind(), e->id()});
        }
    if (items.empty()) return;
    contactGrid_.build(items);

    const size_t deadBefore = deadSinceCompact_;
    // Those made by a contact handler wait for the next frame.
    const size_t n = seekers.size();
    std::vector<std::vector<std::pair<EntityId, Entity*>>>& found = contactCandidates_;
    for (size_t i = 0; i < n; ++i) {
        Entity* a = seekers[i];
        if (!a->alive() || !a->hasBox()) continue;
        const std::vector<Selector>& targets = kinds_.info(a->kind()).contacts;
        if (targets.empty()) continue;  // it names nothing to meet
        const ContactNames& names = contactNameTables_[static_cast<size_t>(a->kind())];
        if (found.size() < targets.size()) found.resize(targets.size());
        // One visit finds the partners of every target name; a contact that changes the box
        // makes the names after it look again.
        Box box = a->box();
        auto gather = [&](size_t from) {
            for (size_t k = from; k < targets.size(); ++k) found[k].clear();
            if (!inWorld(box)) return;  // out of the world, it meets nothing
            contactGrid_.visit(box, [&](const ContactGrid::Item& b) {
                if (b.entity == a) return;
                const auto t = static_cast<size_t>(b.kind);
                for (std::uint32_t i = names.first[t]; i < names.first[t + 1]; ++i)
                    if (names.names[i] >= from) found[names.names[i]].push_back({b.id, b.entity});
            });
        };
        gather(0);
        // Only a handler can move it; a kind may name many targets, most of them not here.
        bool handlerRan = false;
        for (size_t k = 0; k < targets.size() && a->alive(); ++k) {
            if (handlerRan && !sameBox(a->box(), box)) {
                box = a->box();
                gather(k);
            }
            handlerRan = false;
            auto& partners = found[k];
            if (partners.empty()) continue;
            // Reported in creation order, so "the first contact" is the same on every run.
            std::sort(partners.begin(), partners.end(),
                      [](const auto& l, const auto& r) { return l.first < r.first; });
            for (const auto& partner : partners) {
                Entity* b = partner.second;
                if (!a->alive()) break;
                // Every partner was alive when gathered: while nothing has died since, none
                // needs reading to know it still is.
                if (deadSinceCompact_ != deadBefore && !b->alive()) continue;
                run(*a, [&] { a->onContact(*b); });
                handlerRan = true;
            }
        }
    }
}

}  // namespace tr
