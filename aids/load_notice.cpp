/*
 * Puts up a short notice through the world's dialogs after a load.
 */
#include "aids/load_notice.h"

#include "runtime/world/world.h"

namespace aids {

void LoadNotice::afterLoad(tr::World& world) {
    world.dialogs().notice("Game loaded");
}

}  // namespace aids
