/*
 * Brings a declared game to its first screen and collects the field names of kinds. start resolves
 * contacts, prepares the contact phase and the index, runs the after-load steps and only then
 * opens the screen.
 */
#include "runtime/world/world.h"

#include <stdexcept>

namespace tr {

namespace detail {
namespace {
// Records names without touching values. It leaves hidden() alone, so state beside the record adds
// no names.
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

World::World(Platform platform, std::uint64_t seed) : platform_(platform), random_(seed) {}

World::~World() = default;

void World::resolveContacts() {
    for (KindId k = 0; k < kinds_.count(); ++k) {
        KindInfo& info = kinds_.mutableInfo(k);
        // Cleared first, so resolving again does not double the list.
        info.contacts.clear();
        for (const auto& name : info.contactNames) {
            Selector s = kinds_.resolve(name);
            // A misspelt target stops the start here, before a screen opens.
            if (!s.valid())
                throw std::logic_error("kind " + info.name + ": unknown contact target " + name);
            info.contacts.push_back(s);
        }
    }
}

void World::start() {
    resolveContacts();
    contacts_.start(kinds_);
    index_.fitKinds();
    runAfterLoadSteps();
    openScreen(firstScreen_);
}

void World::runAfterLoadSteps() {
    // The game's own steps run before the additions', in the order they were added.
    for (const auto& step : afterLoadSteps_) step(*this);
    for (const auto& h : hooks_) h->resolveNames(*this);
}

}  // namespace tr
