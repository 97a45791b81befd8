/*
 * Numbers kinds in the order they are added and gives each family one bit, up to 64 of them.
 * resolve turns a name into a Selector holding either a kind id or a family's bit, and matches
 * tests kinds against it.
 */
#include "runtime/world/kind.h"

#include <algorithm>
#include <stdexcept>

namespace tr {

FamilyMask KindRegistry::family(const std::string& name) {
    auto it = familyByName_.find(name);
    if (it != familyByName_.end()) return it->second;
    if (familyByName_.size() >= 64) throw std::logic_error("too many families");
    // The number of families so far is the shift, so the third one gets 1 << 2 = 4.
    FamilyMask bit = FamilyMask{1} << familyByName_.size();
    familyByName_.emplace(name, bit);
    return bit;
}

KindId KindRegistry::add(KindInfo info) {
    if (kindByName_.count(info.name)) throw std::logic_error("kind declared twice: " + info.name);
    // The id must equal the index in kinds_, since info() indexes by it; an id set by the caller
    // is overwritten.
    info.id = static_cast<KindId>(kinds_.size());
    kindByName_.emplace(info.name, info.id);
    kinds_.push_back(std::move(info));
    return kinds_.back().id;
}

Selector KindRegistry::resolve(std::string_view name) const {
    std::string key(name);
    // A name that is both a kind and a family resolves to the kind.
    if (auto it = kindByName_.find(key); it != kindByName_.end()) return Selector{it->second, 0};
    if (auto it = familyByName_.find(key); it != familyByName_.end())
        return Selector{-1, it->second};
    return Selector{};
}

std::vector<std::string> KindRegistry::fieldNames(Selector s) const {
    std::vector<std::string> names;
    for (const auto& k : kinds_) {
        if (!matches(k.id, s)) continue;
        for (const auto& f : k.fieldNames)
            if (std::find(names.begin(), names.end(), f) == names.end()) names.push_back(f);
    }
    return names;
}

}  // namespace tr
