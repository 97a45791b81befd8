/*
 * Stores screens by name, merging a repeated declaration into the first by appending its entries,
 * which keeps creation order.
 */
#include "runtime/world/screen.h"

namespace tr {

void Screens::add(ScreenDef def) {
    auto it = byName_.find(def.name);
    if (it == byName_.end()) {
        // The key is a copy because def itself is moved from.
        std::string name = def.name;
        byName_.emplace(std::move(name), std::move(def));
        return;
    }
    for (auto& e : def.entries) it->second.entries.push_back(std::move(e));
}

const ScreenDef* Screens::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace tr
