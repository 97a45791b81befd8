// The entity store: creating, destroying and finding entities by id, kind or family.
#include "runtime/world.h"

#include <cstdio>
#include <cstdlib>

namespace tr {

// A kind outside the table gives nullptr. The entity is in the id, kind and family lists and in
// the grid before onCreate runs, so the handler works on a registered entity.
Entity* World::create(KindId kind, double x, double y) {
    if (kind < 0 || kind >= kinds_.count()) return nullptr;
    if (byKind_.size() < static_cast<size_t>(kinds_.count()))
        byKind_.resize(static_cast<size_t>(kinds_.count()));
    const KindInfo& info = kinds_.info(kind);
    std::unique_ptr<Entity> owned = info.make();
    Entity* e = owned.get();
    e->world_ = this;
    e->id_ = nextId_++;
    e->bindKind(info);
    e->x_ = x;
    e->y_ = y;
    e->sprite_ = info.sprite;
    entities_.push_back(std::move(owned));
    byId_.emplace(e->id_, e);
    byKind_[static_cast<size_t>(kind)].push_back(e);
    // Clears the lowest set bit each round: families 0b101 adds the entity to lists 0 and 2.
    for (FamilyMask f = info.families; f; f &= f - 1)
        byFamily_[static_cast<size_t>(__builtin_ctzll(f))].push_back(e);
    grid_.place(*e);
    run(*e, [e] { e->onCreate(); });
    // Whether it starts on the screen decides when it first "leaves" it.
    if (e->alive()) {
        Box b = e->box();
        e->insideScreen_ = b.overlaps(Box{0, 0, kScreenWidth, kScreenHeight}) ||
                           Box{0, 0, kScreenWidth, kScreenHeight}.contains(e->x(), e->y());
    }
    return e;
}

Entity* World::create(std::string_view kind, double x, double y) {
    Selector s = kinds_.resolve(kind);
    return s.kind >= 0 ? create(s.kind, x, y) : nullptr;
}

void World::destroy(Entity& e) {
    if (!e.alive_) return;
    // Outside handlers the death takes effect at once. Inside one the entity stays alive and in
    // the grid until applyDestroys reaches it.
    if (handlerDepth_ == 0) {
        e.alive_ = false;
        grid_.remove(e);
        return;
    }
    pendingDestroy_.push_back(&e);
}

void World::applyDestroys(size_t from) {
    // Entries before from stay pending: with five queued and from 3, only entries 3 and 4 are
    // applied and three remain. An entity queued twice is already dead the second time and is
    // skipped.
    for (size_t i = from; i < pendingDestroy_.size(); ++i) {
        Entity* e = pendingDestroy_[i];
        if (!e->alive_) continue;
        e->alive_ = false;
        grid_.remove(*e);
    }
    pendingDestroy_.resize(from);
}

Entity* World::get(EntityId id) const {
    // The id map can still hold a dead entity, hence the alive check.
    auto it = byId_.find(id);
    return it != byId_.end() && it->second->alive() ? it->second : nullptr;
}

Selector World::sel(std::string_view name) const {
    Selector s = kinds_.resolve(name);
    // Unlike create by name, which returns nullptr, an unknown name here ends the program.
    if (!s.valid()) {
        std::fprintf(stderr, "turret-road: unknown kind or family '%.*s'\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    return s;
}

Entity* World::first(Selector s) const {
    Entity* found = nullptr;
    // The walk goes on after the first match; later ones are ignored.
    forEach(s, [&](Entity& e) {
        if (!found) found = &e;
    });
    return found;
}

int World::count(Selector s) const {
    int n = 0;
    forEach(s, [&](Entity&) { ++n; });
    return n;
}

std::vector<Entity*> World::liveEntities() const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (e->alive()) out.push_back(e.get());
    return out;
}

}  // namespace tr
