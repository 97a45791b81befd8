#include "runtime/world/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tr {

namespace detail {
namespace {
class NameCollector : public FieldVisitor {
  public:
    std::vector<std::string> names;
    void field(const char* n, double&) override { names.emplace_back(n); }
    void field(const char* n, EntityRef&) override { names.emplace_back(n); }
    void field(const char* n, std::string&) override { names.emplace_back(n); }
    void field(const char* n, NumberOrText&) override { names.emplace_back(n); }
};
}  // namespace

std::vector<std::string> fieldNamesOf(Entity& e) {
    NameCollector c;
    e.fields(c);
    return c.names;
}
}  // namespace detail

World::World(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed) {
    byFamily_.resize(64);
}

World::~World() = default;

void World::resolveContacts() {
    for (KindId k = 0; k < kinds_.count(); ++k) {
        KindInfo& info = kinds_.mutableInfo(k);
        info.contacts.clear();
        for (const auto& name : contactNames_[static_cast<size_t>(k)]) {
            Selector s = kinds_.resolve(name);
            if (!s.valid())
                throw std::logic_error("kind " + info.name + ": unknown contact target " + name);
            info.contacts.push_back(s);
        }
    }
}

void World::start() {
    resolveContacts();
    // Per kind that handles contact and per kind it may meet: which of its names that kind
    // answers to, so a contact look-up asks each partner one question, not one per name. The
    // kinds some name matches are the contact targets.
    const auto kindCount = static_cast<size_t>(kinds_.count());
    std::vector<bool> isTarget(kindCount, false);
    contactNameTables_.assign(kindCount, {});
    contactGroups_.clear();
    for (KindId k = 0; k < kinds_.count(); ++k) {
        const std::vector<Selector>& names = kinds_.info(k).contacts;
        if (names.empty()) continue;
        ContactNames& table = contactNameTables_[static_cast<size_t>(k)];
        table.first.assign(kindCount + 1, 0);
        for (KindId t = 0; t < kinds_.count(); ++t) {
            for (size_t n = 0; n < names.size(); ++n)
                if (kinds_.matches(t, names[n])) {
                    table.names.push_back(static_cast<std::uint32_t>(n));
                    isTarget[static_cast<size_t>(t)] = true;
                }
            table.first[static_cast<size_t>(t) + 1] =
                static_cast<std::uint32_t>(table.names.size());
            if (table.first[static_cast<size_t>(t) + 1] > table.first[static_cast<size_t>(t)])
                table.kinds.push_back(t);
        }
        auto same = [&](const ContactGroup& g) { return g.kinds == table.kinds; };
        auto g = std::find_if(contactGroups_.begin(), contactGroups_.end(), same);
        if (g == contactGroups_.end())
            g = contactGroups_.insert(g, ContactGroup{.kinds = table.kinds});
        table.group = static_cast<size_t>(g - contactGroups_.begin());
    }
    contactTargetKinds_.clear();
    for (KindId t = 0; t < kinds_.count(); ++t)
        if (isTarget[static_cast<size_t>(t)]) contactTargetKinds_.push_back(t);
    byKind_.resize(static_cast<size_t>(kinds_.count()));
    openScreen(firstScreen_);
}

}  // namespace tr
