#include "runtime/world/contact_phase.h"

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

void ContactPhase::start(const KindRegistry& kinds) {
    // Per kind that handles contact and per kind it may meet: which of its names that kind
    // answers to, so a contact look-up asks each partner one question, not one per name. The
    // kinds some name matches are the contact targets.
    const auto kindCount = static_cast<size_t>(kinds.count());
    std::vector<bool> isTarget(kindCount, false);
    nameTables_.assign(kindCount, {});
    groups_.clear();
    for (KindId k = 0; k < kinds.count(); ++k) {
        const std::vector<Selector>& names = kinds.info(k).contacts;
        if (names.empty()) continue;
        Names& table = nameTables_[static_cast<size_t>(k)];
        table.first.assign(kindCount + 1, 0);
        for (KindId t = 0; t < kinds.count(); ++t) {
            for (size_t n = 0; n < names.size(); ++n)
                if (kinds.matches(t, names[n])) {
                    table.names.push_back(static_cast<std::uint32_t>(n));
                    isTarget[static_cast<size_t>(t)] = true;
                }
            table.first[static_cast<size_t>(t) + 1] =
                static_cast<std::uint32_t>(table.names.size());
            if (table.first[static_cast<size_t>(t) + 1] > table.first[static_cast<size_t>(t)])
                table.kinds.push_back(t);
        }
        auto same = [&](const Group& g) { return g.kinds == table.kinds; };
        auto g = std::find_if(groups_.begin(), groups_.end(), same);
        if (g == groups_.end()) g = groups_.insert(g, Group{.kinds = table.kinds});
        table.group = static_cast<size_t>(g - groups_.begin());
    }
    targetKinds_.clear();
    for (KindId t = 0; t < kinds.count(); ++t)
        if (isTarget[static_cast<size_t>(t)]) targetKinds_.push_back(t);
}

void ContactPhase::run(World& world) {
    const EntityIndex& entities = world.entities();
    const std::vector<Entity*>& seekers = entities.withHandler(kOnContact);
    if (seekers.empty()) return;
    refreshTargets(entities);
    const std::uint64_t stamp = memo_.changes();
    // Many seekers that must look share a grid of every target; a few read the boxes of the
    // kinds they can meet straight through, which costs less than building one. Either finds
    // the same partners. Last frame's count is the first guess, and the grid is built as soon
    // as enough have looked.
    Pass pass{.useGrid = lookers_ >= kContactGridFrom, .deadBefore = entities.deadSinceCompact()};
    lookers_ = 0;

    // Those made by a contact handler wait for the next frame.
    const size_t n = seekers.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* a = seekers[i];
        if (!a->alive() || !a->hasBox()) continue;
        const std::vector<Selector>& targets = world.kinds().info(a->kind()).contacts;
        if (targets.empty()) continue;  // it names nothing to meet
        const Seeker seeker{a, targets, nameTables_[static_cast<size_t>(a->kind())]};
        // What it met last holds while its box and every kind it can meet are as they were.
        // Where one of those kinds changed since the last phase, no record can hold, and one
        // kept now would likely not hold next frame either (a crowd on the move).
        const Box box = a->box();
        const std::uint64_t targetsChanged = groups_[seeker.names.group].changedAt;
        const std::vector<ContactMemo::Partners>* found = &candidates_;
        size_t met = 0;
        if (targetsChanged > phaseStamp_) {
            met = gather(seeker, pass, candidates_, 0, box);
        } else {
            ContactMemo::Seeker& memo = memo_.seeker(a->id(), a->contactMemo());
            if (!memo.valid || memo.stamp < targetsChanged || !sameBox(memo.box, box)) {
                memo.met = gather(seeker, pass, memo.partners, 0, box);
                memo.valid = true;
                memo.box = box;
                memo.stamp = stamp;
            }
            met = memo.met;
            found = &memo.partners;
        }
        if (met == 0) continue;  // no handler runs, so nothing can move it
        meetPartners(world, entities, seeker, pass, found, box);
    }
    phaseStamp_ = stamp;
}

void ContactPhase::refreshTargets(const EntityIndex& entities) {
    // The targets are met as they are when the phase begins: an entity made or moved by a
    // contact is met where it was then. Only the kinds some contact names are taken, never a
    // box out of the world, and a kind's boxes only again after it changed.
    for (KindId k : targetKinds_)
        memo_.refreshTargets(k, [&](std::vector<ContactGrid::Item>& items) {
            for (Entity* e : entities.ofKind(k)) {
                if (!e->alive() || !e->hasBox()) continue;
                Box box = e->box();
                if (inWorld(box)) items.push_back({box, e, e->kind(), e->id()});
            }
        });
    for (Group& g : groups_) {
        g.changedAt = 0;
        for (KindId t : g.kinds) g.changedAt = std::max(g.changedAt, memo_.changedAt(t));
    }
}

size_t ContactPhase::gather(const Seeker& seeker, Pass& pass,
                            std::vector<ContactMemo::Partners>& found, size_t from,
                            const Box& box) {
    // One look finds the partners of every target name, sorted by id so "the first contact"
    // is the same on every run.
    const std::vector<Selector>& targets = seeker.targets;
    const Names& names = seeker.names;
    if (++lookers_ >= kContactGridFrom) pass.useGrid = true;
    if (found.size() < targets.size()) found.resize(targets.size());
    for (size_t k = from; k < targets.size(); ++k) found[k].clear();
    if (!inWorld(box)) return 0;  // out of the world, it meets nothing
    size_t met = 0;
    auto meet = [&](const ContactGrid::Item& b) {
        if (b.entity == seeker.entity) return;
        const auto t = static_cast<size_t>(b.kind);
        for (std::uint32_t i = names.first[t]; i < names.first[t + 1]; ++i)
            if (names.names[i] >= from) {
                found[names.names[i]].push_back({b.id, b.entity});
                ++met;
            }
    };
    if (pass.useGrid) {
        if (!pass.gridBuilt) buildGrid();
        pass.gridBuilt = true;
        grid_.visit(
            box,
            [&](KindId t) {
                const auto k = static_cast<size_t>(t);
                return names.first[k] != names.first[k + 1];
            },
            meet);
    } else {
        for (KindId t : names.kinds)
            for (const ContactGrid::Item& b : memo_.targets(t))
                if (b.box.overlaps(box)) meet(b);
    }
    for (size_t k = from; k < targets.size(); ++k)
        std::sort(found[k].begin(), found[k].end(),
                  [](const auto& l, const auto& r) { return l.first < r.first; });
    return met;
}

void ContactPhase::meetPartners(World& world, const EntityIndex& entities, const Seeker& seeker,
                                Pass& pass, const std::vector<ContactMemo::Partners>* found,
                                Box box) {
    // A contact that changes the box makes the names after it look again.
    // Only a handler can move it; a kind may name many targets, most of them not here.
    Entity* a = seeker.entity;
    bool handlerRan = false;
    for (size_t k = 0; k < seeker.targets.size() && a->alive(); ++k) {
        if (handlerRan && !sameBox(a->box(), box)) {
            box = a->box();
            gather(seeker, pass, candidates_, k, box);
            found = &candidates_;
        }
        handlerRan = false;
        for (const auto& partner : (*found)[k]) {
            Entity* b = partner.second;
            if (!a->alive()) break;
            // Every partner was alive when the phase began: while nothing has died since,
            // none needs reading to know it still is.
            if (entities.deadSinceCompact() != pass.deadBefore && !b->alive()) continue;
            world.run([&] { a->onContact(*b); });
            handlerRan = true;
        }
    }
}

void ContactPhase::buildGrid() {
    gridItems_.clear();
    for (KindId t : targetKinds_) {
        const std::vector<ContactGrid::Item>& taken = memo_.targets(t);
        gridItems_.insert(gridItems_.end(), taken.begin(), taken.end());
    }
    grid_.build(gridItems_);
}

}  // namespace tr
