#pragma once
// The draw phase: every visible entity draws, layer by layer and in creation order within a
// layer, onto one shared drawing state, and the frame's hooks restyle and draw over it. A frame
// no one sees runs the same draw handlers but keeps no draw call.
#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/draw/draw.h"
#include "runtime/types.h"
#include "runtime/world/kind.h"

namespace tr {

class Entity;
class EntityIndex;
class World;

class DrawPhase {
  public:
    void run(World& world);

    // The draw calls of the last frame that ran.
    const DrawList& lastDraws() const { return draws_; }
    DrawState& state() { return state_; }
    const DrawState& state() const { return state_; }
    // Whether the frames to come keep their draw calls.
    void setRecord(bool on) { record_ = on; }
    // The world's lists were emptied: the kept draw order is laid anew from the next frame.
    void forgetDrawers() { drawersTakenUpTo_ = 0; }

  private:
    void layBuckets(const KindRegistry& kinds);
    // Brings the kept draw order up to date with the entities made since, and drops the dead
    // the compaction after this frame's drawing will free.
    void takeNewDrawers(const std::vector<Entity*>& drawers);
    void dropDeadDrawers(const KindRegistry& kinds, const std::vector<KindId>& kindsWithDead);
    // A frame no one sees: the draw handlers in the kept order, nothing else.
    void runUnseen(World& world, Draw& d);
    void runRecorded(World& world, const EntityIndex& entities, Draw& d);
    template <class F>
    void drawHooks(World& world, F&& f);

    // Per kind, its layer's place among the layers in use.
    std::vector<size_t> bucketOfKind_;
    // The visible entities of a recorded frame, by layer, ascending. Scratch space reused every
    // frame, so a frame allocates nothing once warmed up.
    std::vector<std::pair<int, std::vector<Entity*>>> buckets_;
    // The entities with a draw handler, per layer bucket in creation order, kept between frames:
    // a frame no one sees walks these instead of sorting the draw into layers again.
    std::vector<std::vector<Entity*>> drawersByLayer_;
    EntityId drawersTakenUpTo_ = 0;  // the newest entity in drawersByLayer_; 0 to lay them anew
    DrawList draws_;
    DrawState state_;
    bool record_ = true;
};

}  // namespace tr
