/*
 * Keeps each value at one position in three parallel vectors, with a map from name to that
 * position, so `declare` must append to all of them together.
 */
#include "runtime/globals.h"

#include <cstdio>
#include <cstdlib>

namespace tr {

void Globals::declare(const std::string& name, double initial) {
    if (index_.count(name)) return;
    index_.emplace(name, values_.size());
    names_.push_back(name);
    values_.push_back(initial);
    keptOnLoad_.push_back(false);
}

bool Globals::has(std::string_view name) const {
    return index_.count(std::string(name)) != 0;
}

double& Globals::operator[](std::string_view name) {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        std::fprintf(stderr, "turret-road: undeclared game-wide value '%.*s'\n",
                     static_cast<int>(name.size()), name.data());
        std::abort();
    }
    // A later `declare` may grow `values_` and move it, so this reference must not be held across
    // one.
    return values_[it->second];
}

void Globals::keepOnLoad(std::string_view name) {
    double& v = (*this)[name];
    // The reference lies inside `values_`, so its distance from the start is the value's position.
    keptOnLoad_[static_cast<size_t>(&v - values_.data())] = true;
}

bool Globals::keptOnLoad(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it != index_.end() && keptOnLoad_[it->second];
}

double Globals::get(std::string_view name) const {
    return const_cast<Globals&>(*this)[name];
}

}  // namespace tr
