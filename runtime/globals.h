#pragma once
// Game-wide values: named numbers that live for the whole run, in declaration order.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tr {

class Globals {
  public:
    // Declares a value; declaring a known name keeps its current value.
    void declare(const std::string& name, double initial = 0);
    bool has(std::string_view name) const;
    // The value of a declared name. Naming an undeclared value is a programming fault.
    double& operator[](std::string_view name);
    double get(std::string_view name) const;
    const std::vector<std::string>& names() const { return names_; }
    // Marks a declared value as one a saved game does not hold: a load leaves it as it is.
    void keepOnLoad(std::string_view name);
    bool keptOnLoad(std::string_view name) const;

  private:
    std::vector<std::string> names_;
    std::vector<double> values_;
    std::vector<bool> keptOnLoad_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace tr
