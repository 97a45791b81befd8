// Queries by place: the nearest entity, the one under a point, any overlapping a box.
#include "runtime/world/world.h"

#include <algorithm>
#include <limits>

namespace tr {

void World::noteMoved(Entity& e) {
    contacts_.noteChanged(e.kind_);
    if (!grid_.holdsKind(e.kind_) ||
        !grid_.noteMoved(e.gridHandle_, GridEntity{&e, e.id_, e.families_, e.kind_}))
        return;
    movedSinceFlush_.push_back(&e);
}

void World::placeInGrid(Entity& e) {
    if (!grid_.holdsKind(e.kind_)) return;
    grid_.place(e.gridHandle_, GridEntity{&e, e.id_, e.families_, e.kind_},
                GridPlace{e.x_, e.y_, e.hasBox(), e.box()});
}

void World::flushGrid(Selector s) {
    if (!grid_.holdsAll(s)) {
        // The first query that can see these kinds: their entities join the grid now.
        for (KindId k = 0; k < kinds_.count(); ++k) {
            if (grid_.holdsKind(k) || !kinds_.matches(k, s)) continue;
            grid_.addKind(k);
            if (static_cast<size_t>(k) < index_.kindsFitted())
                for (Entity* e : index_.ofKind(k))
                    if (e->alive()) placeInGrid(*e);
        }
        if (s.kind < 0) grid_.addFamilies(s.family);
    }
    // Only the moves a query of s can see are placed; the rest wait for a query that sees them,
    // and an entity that moves every frame but is never asked for is placed only then.
    if (movedSinceFlush_.empty() || !grid_.mayBePending(s)) return;
    // A crowd that moved goes in in creation order, so it joins its new cells at their ends; a
    // few moves go in as they came, each cheap in its own cell.
    auto byId = [](const Entity* a, const Entity* b) { return a->id() < b->id(); };
    if (movedSinceFlush_.size() > 256 &&
        !std::is_sorted(movedSinceFlush_.begin(), movedSinceFlush_.end(), byId))
        std::sort(movedSinceFlush_.begin(), movedSinceFlush_.end(), byId);
    grid_.clearPending();
    size_t waiting = 0;
    for (Entity* e : movedSinceFlush_) {
        if (e->alive() && !e->is(s)) {
            movedSinceFlush_[waiting++] = e;
            grid_.notePending(e->families_, e->kind_);
            continue;
        }
        if (e->alive()) placeInGrid(*e);
    }
    movedSinceFlush_.resize(waiting);
}

namespace {
// Cells a query may read before scanning every candidate is cheaper.
long cellBudget(long candidates) {
    return 2 * candidates + 16;
}
}  // namespace

Entity* World::nearest(Selector s, double x, double y, const Entity* exclude) {
    return nearestWithin(s, x, y, std::numeric_limits<double>::infinity(), exclude);
}

Entity* World::nearestWithin(Selector s, double x, double y, double maxDist,
                             const Entity* exclude) {
    if (!s.valid()) return nullptr;
    const long candidates = index_.candidatesOf(s);
    if (candidates == 0) return nullptr;
    flushGrid(s);
    Entity* best = nullptr;
    if (grid_.nearest(x, y, maxDist, cellBudget(candidates), s, exclude, best)) return best;
    double bestDist = std::numeric_limits<double>::infinity();
    forEach(s, [&](Entity& e) {
        ++grid_.work().entities;
        if (&e == exclude || !grid_.holds(e.gridHandle_)) return;
        double d = pointDistance(x, y, e.x(), e.y());
        if (!(d <= maxDist) || !(d < bestDist)) return;  // creation order: ties keep the first
        best = &e;
        bestDist = d;
    });
    return best;
}

Entity* World::at(Selector s, double x, double y, const Entity* exclude) {
    if (!s.valid() || index_.candidatesOf(s) == 0) return nullptr;
    flushGrid(s);
    return grid_.at(x, y, s, exclude);
}

bool World::overlaps(Selector s, const Box& box, const Entity* exclude) {
    if (!s.valid()) return false;
    const long candidates = index_.candidatesOf(s);
    if (candidates == 0) return false;
    flushGrid(s);
    bool answered = true;
    bool hit = grid_.overlaps(box, cellBudget(candidates), s, exclude, answered);
    if (answered) return hit;
    forEach(s, [&](Entity& e) {
        ++grid_.work().entities;
        if (!hit && &e != exclude && grid_.holds(e.gridHandle_) && e.hasBox())
            hit = e.box().overlaps(box);
    });
    return hit;
}

}  // namespace tr
