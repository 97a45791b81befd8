#pragma once
// Screens: a name and the entities that stand on it when it opens, in creation order.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tr {

struct ScreenEntry {
    std::string kind;
    double x = 0, y = 0;
    // Timers (number, frames) the screen arms right after the entity's creation handler.
    std::vector<std::pair<int, double>> timers = {};
};

struct ScreenDef {
    std::string name;
    std::vector<ScreenEntry> entries;
};

class Screens {
  public:
    // Declares a screen, or appends entries to one already declared.
    void add(ScreenDef def);
    const ScreenDef* find(std::string_view name) const;

  private:
    std::unordered_map<std::string, ScreenDef> byName_;
};

}  // namespace tr
