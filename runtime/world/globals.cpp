/*
 * Keeps named numbers in parallel vectors, where one position serves the name, the value and the
 * load mark, and a map leads from name to position. declare grows them together and nothing
 * shrinks them, so a position never changes and a Slot can hold one. An undeclared name aborts,
 * except in has, slot and keptOnLoad, which report it.
 */
#include "runtime/world/globals.h"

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
    return index_.find(name) != index_.end();
}

void Globals::undeclared(std::string_view name) {
    std::fprintf(stderr, "turret-road: undeclared game-wide value '%.*s'\n",
                 static_cast<int>(name.size()), name.data());
    std::abort();
}

void Globals::emptySlot() {
    std::fprintf(stderr, "turret-road: undeclared game-wide value (through an empty slot)\n");
    std::abort();
}

// The reference lasts until a new name is declared, which may reallocate values_; a Slot survives
// that.
double& Globals::operator[](std::string_view name) {
    auto it = index_.find(name);
    if (it == index_.end()) undeclared(name);
    return values_[it->second];
}

Globals::Slot Globals::slot(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? Slot{} : Slot{static_cast<std::uint32_t>(it->second)};
}

void Globals::keepOnLoad(std::string_view name) {
    double& v = (*this)[name];
    // The value's offset in the contiguous vector is its position: &values_[3] less the start
    // gives 3.
    keptOnLoad_[static_cast<size_t>(&v - values_.data())] = true;
}

bool Globals::keptOnLoad(std::string_view name) const {
    auto it = index_.find(name);
    return it != index_.end() && keptOnLoad_[it->second];
}

double Globals::get(std::string_view name) const {
    return const_cast<Globals&>(*this)[name];
}

}  // namespace tr
