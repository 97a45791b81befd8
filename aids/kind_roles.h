#pragma once
// What each kind of the game is to the aids, looked up by kind id in the hooks that run for
// every entity drawn, so that a busy frame pays an index per entity and no name lookups.
#include <cstdint>
#include <vector>

#include "runtime/world/kind.h"

namespace tr {
class World;
}

namespace aids {

// LightPanel: a kind that writes dark text on a light panel of its own (the toasts).
enum class Role : std::uint8_t {
    None,
    BuildButton,
    ShopButton,
    Upgrade,
    Sell,
    NextWave,
    Turret,
    LightPanel,
    Save,
    Load
};

class KindRoles {
  public:
    // Builds the table from the world's kinds: an aid's part of the after-load step.
    void build(const tr::World& world);
    // The role of a kind.
    Role of(tr::KindId kind) const {
        return kind >= 0 && static_cast<size_t>(kind) < roles_.size()
                   ? roles_[static_cast<size_t>(kind)]
                   : Role::None;
    }

  private:
    std::vector<Role> roles_;
};

}  // namespace aids
