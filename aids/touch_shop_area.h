#pragma once
// Where the open touch shop stands: its row of buttons with the price captions over them, which
// no tooltip may cover (on a phone the captions are the shop's prices, shown all the time).
#include <optional>
#include <vector>

#include "runtime/space/geometry.h"
#include "runtime/world/kind.h"

namespace tr {
class World;
}

namespace aids {

class TouchShopArea {
  public:
    // The box around the shop's buttons and captions while the shop is open, or nothing.
    std::optional<tr::Box> find(tr::World& world);

  private:
    std::vector<tr::Selector> buttons_;  // found by name at the first call
};

}  // namespace aids
