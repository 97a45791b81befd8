#pragma once
// Game-wide values: named numbers that live for the whole run, in declaration order.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tr {

class Globals {
  public:
    // Where a declared value lives: found by name once, then read and written without hashing
    // the name, for the code that reaches the same values every frame. A value is never
    // undeclared, so a slot stays good for the life of the Globals that gave it.
    struct Slot {
        static constexpr std::uint32_t kNone = UINT32_MAX;
        std::uint32_t index = kNone;
        bool valid() const { return index != kNone; }
    };

    // Declares a value; declaring a known name keeps its current value.
    void declare(const std::string& name, double initial = 0);
    bool has(std::string_view name) const;
    // The value of a declared name. Naming an undeclared value is a programming fault.
    double& operator[](std::string_view name);
    double get(std::string_view name) const;
    // The slot of a declared name; an invalid slot for an undeclared one.
    Slot slot(std::string_view name) const;
    // The value in a slot. Reaching through an invalid slot is the same fault as naming an
    // undeclared value.
    double& at(Slot s) {
        if (!s.valid()) emptySlot();
        return values_[s.index];
    }
    double at(Slot s) const { return const_cast<Globals&>(*this).at(s); }
    const std::vector<std::string>& names() const { return names_; }
    // Marks a declared value as one a saved game does not hold: a load leaves it as it is.
    void keepOnLoad(std::string_view name);
    bool keptOnLoad(std::string_view name) const;

  private:
    // Looks names up without making a string of them.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    [[noreturn]] static void undeclared(std::string_view name);
    [[noreturn]] static void emptySlot();

    std::vector<std::string> names_;
    std::vector<double> values_;
    std::vector<bool> keptOnLoad_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace tr
