// Creating and destroying entities, and naming kinds and families.
#include "runtime/world/world.h"

#include <cstdio>
#include <cstdlib>

namespace tr {

// An out-of-range kind gives null. Position and sprite are set before noteEntered, because placing
// in the grid reads them, and before onCreate, which may destroy the entity, so a caller must
// check alive() on what it gets back.
Entity* World::create(KindId kind, double x, double y) {
    if (kind < 0 || kind >= kinds_.count()) return nullptr;
    index_.fitKinds();
    Entity* e = &index_.make(kinds_.info(kind));
    e->world_ = this;
    e->x_ = x;
    e->y_ = y;
    e->sprite_ = kinds_.info(kind).sprite;
    noteEntered(*e);
    run([e] { e->onCreate(); });
    // Whether it starts on the screen decides when it first "leaves" it.
    if (e->alive()) {
        Box b = e->box();
        // The point test lets an entity whose box misses the screen still count as inside by its
        // position.
        e->insideScreen_ = b.overlaps(Box{0, 0, kScreenWidth, kScreenHeight}) ||
                           Box{0, 0, kScreenWidth, kScreenHeight}.contains(e->x(), e->y());
    }
    return e;
}

Entity* World::create(std::string_view kind, double x, double y) {
    Selector s = kinds_.resolve(kind);
    return s.kind >= 0 ? create(s.kind, x, y) : nullptr;
}

void World::noteEntered(Entity& e) {
    contacts_.noteChanged(e.kind_);
    placeInGrid(e);
}

void World::forgetEntities() {
    index_.clear();
    drawing_.forgetDrawers();
    movedSinceFlush_.clear();
    contacts_.clear();
}

void World::noteDead(Entity& e) {
    index_.markDead(e);
    contacts_.noteChanged(e.kind_);
}

void World::destroy(Entity& e) {
    if (!e.alive_) return;
    // Outside a handler the entity dies at once; inside one it stays alive until the queue is
    // settled.
    if (handlerDepth_ == 0) {
        noteDead(e);
        grid_.release(e.gridHandle_);
        return;
    }
    pending_.destroys.push_back(&e);
    pending_.any = true;
}

// Entries below mark stay queued: with mark 2 and five waiting, entries 2, 3 and 4 die and the
// list shrinks back to two. Deaths go before the screen request, whose discardAll empties the
// whole queue.
void World::settleHandler(size_t mark) {
    pending_.any = false;
    if (pending_.destroys.size() > mark) applyDestroys(mark);
    if (pending_.restart || !pending_.screen.empty()) applyScreenRequest();
    // Anything still waiting keeps the flag up for the next handler's end.
    pending_.any = !pending_.destroys.empty() || pending_.restart || !pending_.screen.empty();
}

void World::applyDestroys(size_t from) {
    for (size_t i = from; i < pending_.destroys.size(); ++i) {
        Entity* e = pending_.destroys[i];
        // An entity destroyed twice within one handler is queued twice; the second entry is
        // skipped here.
        if (!e->alive_) continue;
        noteDead(*e);
        grid_.release(e->gridHandle_);
    }
    pending_.destroys.resize(from);
}

Selector World::sel(std::string_view name) const {
    Selector s = kinds_.resolve(name);
    if (!s.valid()) {
        std::fprintf(stderr, "turret-road: unknown kind or family '%.*s'\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return s;
}

}  // namespace tr
