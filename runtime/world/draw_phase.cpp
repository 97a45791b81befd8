#include "runtime/world/draw_phase.h"

#include <algorithm>

#include "runtime/world/world.h"

namespace tr {

void DrawPhase::run(World& world) {
    const EntityIndex& entities = world.entities();
    const KindRegistry& kinds = world.kinds();
    if (bucketOfKind_.size() != static_cast<size_t>(kinds.count())) layBuckets(kinds);
    takeNewDrawers(entities.withHandler(kOnDraw));
    draws_.clear();
    // A frame no one sees still runs every draw handler (they may change the drawing state or
    // their own fields), but keeps no draw call: a plain drawing would add nothing, and the
    // hooks, which only restyle and add calls, have nothing to do.
    const bool recording = record_ || world.quitRequested();
    Draw d(draws_, state_, recording);
    if (recording)
        runRecorded(world, entities, d);
    else
        runUnseen(world, d);
    dropDeadDrawers(kinds, entities.kindsWithDead());
}

void DrawPhase::layBuckets(const KindRegistry& kinds) {
    // One bucket per layer any kind draws on (few layers, many entities): creation order is
    // kept within a layer without sorting every entity every frame.
    std::vector<int> layers;
    for (KindId k = 0; k < kinds.count(); ++k) layers.push_back(kinds.info(k).layer);
    std::sort(layers.begin(), layers.end());
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    buckets_.clear();
    for (int layer : layers) buckets_.push_back({layer, {}});
    bucketOfKind_.clear();
    for (KindId k = 0; k < kinds.count(); ++k)
        bucketOfKind_.push_back(static_cast<size_t>(
            std::lower_bound(layers.begin(), layers.end(), kinds.info(k).layer) - layers.begin()));
    drawersTakenUpTo_ = 0;
}

void DrawPhase::takeNewDrawers(const std::vector<Entity*>& drawers) {
    if (drawersTakenUpTo_ == 0) drawersByLayer_.assign(buckets_.size(), {});
    // Ids grow with creation, so the entities made since the last frame are the list's tail.
    size_t from = drawers.size();
    while (from > 0 && drawers[from - 1]->id() > drawersTakenUpTo_) --from;
    for (size_t i = from; i < drawers.size(); ++i)
        drawersByLayer_[bucketOfKind_[static_cast<size_t>(drawers[i]->kind())]].push_back(
            drawers[i]);
    if (!drawers.empty()) drawersTakenUpTo_ = std::max(drawersTakenUpTo_, drawers.back()->id());
}

void DrawPhase::dropDeadDrawers(const KindRegistry& kinds,
                                const std::vector<KindId>& kindsWithDead) {
    // The compaction right after this phase frees exactly the entities dead by now.
    for (KindId k : kindsWithDead) {
        if (!(kinds.info(k).handlers & kOnDraw)) continue;
        auto& bucket = drawersByLayer_[bucketOfKind_[static_cast<size_t>(k)]];
        bucket.erase(std::remove_if(bucket.begin(), bucket.end(),
                                    [](const Entity* e) { return !e->alive(); }),
                     bucket.end());
    }
}

void DrawPhase::runUnseen(World& world, Draw& d) {
    // The order of the recorded frame: by layer, creation order within one. What this phase
    // makes waits for the next frame. Visibility is read as each comes up, which is as the
    // phase began: no draw handler shows or hides another entity.
    for (auto& bucket : drawersByLayer_) {
        const size_t n = bucket.size();
        for (size_t i = 0; i < n; ++i) {
            Entity* e = bucket[i];
            if (e->alive() && e->visible) world.run([&] { e->onDraw(d); });
        }
    }
}

template <class F>
void DrawPhase::drawHooks(World& world, F&& f) {
    // What hooks draw leaves the shared drawing state as the entities left it.
    if (world.hooks_.empty()) return;
    const DrawState saved = state_;
    for (auto& h : world.hooks_) f(*h);
    state_ = saved;
}

void DrawPhase::runRecorded(World& world, const EntityIndex& entities, Draw& d) {
    for (auto& bucket : buckets_) bucket.second.clear();
    for (const auto& owned : entities.all()) {
        Entity* e = owned.get();
        if (e->alive() && e->visible)
            buckets_[bucketOfKind_[static_cast<size_t>(e->kind())]].second.push_back(e);
    }
    for (auto& [layer, bucket] : buckets_) {
        bool drew = false;
        for (Entity* e : bucket) {
            // A draw handler may have destroyed one that comes after it.
            if (!e->alive()) continue;
            drew = true;
            const size_t first = draws_.size();
            if (e->handlers() & kOnDraw)
                world.run([&] { e->onDraw(d); });
            else
                e->drawSelf(d);
            if (draws_.size() > first)
                for (auto& h : world.hooks_) h->afterEntityDraw(world, *e, draws_, first);
        }
        // A copy: the browser's compiler lets no lambda capture a structured binding.
        const int drawn = layer;
        if (drew) drawHooks(world, [&](FrameHooks& h) { h.afterLayer(world, d, drawn); });
    }
    drawHooks(world, [&](FrameHooks& h) { h.drawOver(world, d); });
}

}  // namespace tr
