#pragma once
// A load tells that it happened: once the game is put back from the saved game, the platform
// shows "Game loaded" for a moment over the play, asking nothing and stopping nothing (a save
// already says so in the game's own message; a load that fails says why in its own). The
// platform draws it apart from the game's frames, so they stay the frames that were saved.
#include "runtime/world/frame_hooks.h"

namespace aids {

class LoadNotice final : public tr::FrameHooks {
  public:
    void afterLoad(tr::World& world) override;
};

}  // namespace aids
