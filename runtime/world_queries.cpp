// Queries by place: the nearest entity, the one under a point, any overlapping a box.
#include "runtime/world.h"

#include <limits>

namespace tr {

void World::noteMoved(Entity& e) {
    // The flag keeps an entity in the list at most once between flushes, however often it moves.
    if (e.gridDirty_) return;
    e.gridDirty_ = true;
    movedSinceFlush_.push_back(&e);
}

void World::flushGrid() {
    for (Entity* e : movedSinceFlush_) {
        e->gridDirty_ = false;
        // Destroying took a dead entity out of the grid; placing it here would put it back.
        if (e->alive()) grid_.place(*e);
    }
    movedSinceFlush_.clear();
}

Entity* World::nearest(Selector s, double x, double y, const Entity* exclude) {
    if (!s.valid()) return nullptr;
    flushGrid();
    Entity* best = nullptr;
    double bestDist = std::numeric_limits<double>::infinity();
    // Finding something in ring 0 does not end the search unless its distance is 0, because a
    // neighbouring cell may hold a closer entity. After ring 1, a best within one cell size is
    // enough.
    for (int ring = 0;; ++ring) {
        bool more = grid_.visitRing(x, y, ring, [&](Entity& e) {
            if (!e.alive() || &e == exclude || !e.is(s)) return;
            double d = pointDistance(x, y, e.x(), e.y());
            // Equal distances go to the lower id, so the answer does not depend on the order the
            // grid visits.
            if (d < bestDist || (d == bestDist && best && e.id() < best->id())) {
                best = &e;
                bestDist = d;
            }
        });
        if (!more) break;
        // Anything in a further ring is at least `ring` cells away.
        if (best && bestDist <= ring * SpatialGrid::kCellSize) break;
    }
    return best;
}

Entity* World::at(Selector s, double x, double y, const Entity* exclude) {
    if (!s.valid()) return nullptr;
    flushGrid();
    Entity* found = nullptr;
    // The empty box only picks candidates from the grid; each one's own box decides below.
    grid_.visit(Box{x, y, x, y}, [&](Entity& e) {
        if (!e.alive() || &e == exclude || !e.hasBox() || !e.is(s)) return;
        if (!e.box().contains(x, y)) return;
        if (!found || e.id() < found->id()) found = &e;
    });
    return found;
}

bool World::overlaps(Selector s, const Box& box, const Entity* exclude) {
    if (!s.valid()) return false;
    flushGrid();
    bool hit = false;
    grid_.visit(box, [&](Entity& e) {
        // After a hit the remaining candidates are passed over, so the result cannot be reset to
        // false.
        if (hit || !e.alive() || &e == exclude || !e.hasBox() || !e.is(s)) return;
        hit = e.box().overlaps(box);
    });
    return hit;
}

}  // namespace tr
