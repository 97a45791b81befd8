#pragma once
// Lets the page read the running game's state as the runner's JSON dump, for tests in a real
// browser and for a look from the browser's console: turretRoad.dump() in web/shell.js.
#include "runtime/world/world.h"

namespace tr::web {

// While one exists, the page's dump reads this world.
class StateHook {
  public:
    explicit StateHook(const World& world);
    ~StateHook();
    StateHook(const StateHook&) = delete;
    StateHook& operator=(const StateHook&) = delete;
};

}  // namespace tr::web
