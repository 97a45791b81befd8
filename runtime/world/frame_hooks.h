#pragma once
// Additions a game can hang on the frame without being entities: they see each frame's input
// before any handler, may restyle what an entity drew, and draw over the entities. Being no
// entities, they take no entity ids and leave the frame order as it is; what they do to the
// game they do through World::run, as a handler would, never by calling an entity's handler.
#include <cstddef>

#include "runtime/draw/draw.h"
#include "runtime/world/input.h"

namespace tr {

class Entity;
class World;

class FrameHooks {
  public:
    virtual ~FrameHooks() = default;
    // Before the frame's first handler, with the input the frame will run on (it may change it).
    virtual void beforeFrame(World& /*world*/, InputFrame& /*input*/) {}
    // After an entity's drawing: ops[first..] are what it drew, and may be restyled.
    virtual void afterEntityDraw(World& /*world*/, const Entity& /*e*/, DrawList& /*ops*/,
                                 std::size_t /*first*/) {}
    // After the entities of one draw layer have drawn (only layers that drew something).
    virtual void afterLayer(World& /*world*/, Draw& /*d*/, int /*layer*/) {}
    // After every entity has drawn.
    virtual void drawOver(World& /*world*/, Draw& /*d*/) {}
    // After the frame's last handler, the frame counted.
    virtual void afterFrame(World& /*world*/) {}
    // After the whole game was put back from a snapshot the player asked for, between two
    // frames (once the after-load step below has run).
    virtual void afterLoad(World& /*world*/) {}
    // The addition's part of the world's after-load step (World::addAfterLoadStep): what it
    // looks up by name it finds here, once, and not at first use. Entities it looks for each
    // time it needs them, through what it found here: a screen or a load makes them anew.
    virtual void resolveNames(World& /*world*/) {}
};

}  // namespace tr
