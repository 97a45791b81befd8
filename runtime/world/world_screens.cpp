// Screens: opening one, restarting the game, quitting, and the screen's virtual keys.
#include "runtime/world/world.h"

#include <cstdio>

namespace tr {

// Inside a handler the request only waits, and a later one replaces it; at depth 0 it is applied
// before this returns.
void World::gotoScreen(const std::string& name) {
    pending_.screen = name;
    pending_.any = true;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::restart() {
    pending_.restart = true;
    pending_.any = true;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::quit() {
    // Nothing written may be lost to the exit.
    if (platform_.profile) platform_.profile->flush();
    // The journal hears of the first quit only, while the profile is flushed on every call.
    if (!quit_ && platform_.journal) platform_.journal->quit();
    quit_ = true;
}

void World::addVirtualKey(const Box& area, Key key) {
    virtualKeys_.emplace_back(area, key);
}

void World::discardAll() {
    for (const auto& e : index_.all())
        if (e->alive_) noteDead(*e);
    grid_.clear();
    // grid_.clear() dropped every place at once, so the handles that named them are reset, those
    // of the dead included.
    for (const auto& e : index_.all()) e->gridHandle_ = GridHandle{};
    movedSinceFlush_.clear();
    pending_.destroys.clear();
}

void World::openScreen(const std::string& name) {
    const ScreenDef* def = screens_.find(name);
    if (!def) {
        std::fprintf(stderr, "turret-road: no screen named '%s'\n", name.c_str());
        // Returning before discardAll leaves the current screen and its entities as they were.
        return;
    }
    discardAll();
    screen_ = name;
    if (platform_.journal) platform_.journal->screen(name);
    // Copied: a creation handler may ask for another screen and so replace what `def` shows.
    std::vector<ScreenEntry> entries = def->entries;
    for (const auto& entry : entries) {
        Selector s = kinds_.resolve(entry.kind);
        if (s.kind < 0) {
            std::fprintf(stderr, "turret-road: screen %s names unknown kind '%s'\n", name.c_str(),
                         entry.kind.c_str());
            continue;
        }
        Entity* e = create(s.kind, entry.x, entry.y);
        // The entry's timers are set after onCreate has run, so they replace what it set for the
        // same timers; an entity that died in its own onCreate gets none.
        if (e && e->alive())
            for (const auto& [timer, frames] : entry.timers) e->setTimer(timer, frames);
        // If creating the entity led to another screen, the entries left belong to one already
        // discarded.
        if (screen_ != name) return;
    }
}

void World::applyScreenRequest() {
    // Loops because a screen's creation handlers may themselves ask for another screen.
    while (pending_.restart || !pending_.screen.empty()) {
        if (pending_.restart) {
            // A restart wins over a waiting screen, whose name is dropped. Both are cleared before
            // opening, so a request from a creation handler counts as a new one.
            pending_.restart = false;
            pending_.screen.clear();
            virtualKeys_.clear();
            if (platform_.journal) platform_.journal->restart();
            if (platform_.profile) platform_.profile->flush();
            ++handlerDepth_;
            openScreen(firstScreen_);
            --handlerDepth_;
        } else {
            std::string next = std::move(pending_.screen);
            // A moved-from string is not sure to be empty, and a leftover name would keep the loop
            // going.
            pending_.screen.clear();
            if (!screens_.find(next)) continue;
            ++handlerDepth_;
            openScreen(next);
            --handlerDepth_;
        }
    }
}

}  // namespace tr
