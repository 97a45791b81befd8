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
    // Finds the shop's buttons by name: its owner's part of the after-load step.
    void resolve(const tr::World& world);
    // The box around the shop's buttons and captions while the shop is open, or nothing.
    std::optional<tr::Box> find(tr::World& world) const;

  private:
    std::vector<tr::Selector> buttons_;
};

}  // namespace aids
