// Screens: opening one, restarting the game, quitting, and the screen's virtual keys.
#include "runtime/world/world.h"

#include <cstdio>

namespace tr {

void World::gotoScreen(const std::string& name) {
    pendingScreen_ = name;
    handlerLeftWork_ = true;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::restart() {
    pendingRestart_ = true;
    handlerLeftWork_ = true;
    if (handlerDepth_ == 0) applyScreenRequest();
}

void World::quit() {
    // Nothing written may be lost to the exit.
    if (platform_.profile) platform_.profile->flush();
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
    for (const auto& e : index_.all()) e->gridHandle_ = GridHandle{};
    movedSinceFlush_.clear();
    pendingDestroy_.clear();
}

void World::openScreen(const std::string& name) {
    const ScreenDef* def = screens_.find(name);
    if (!def) {
        std::fprintf(stderr, "turret-road: no screen named '%s'\n", name.c_str());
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
        if (e && e->alive())
            for (const auto& [timer, frames] : entry.timers) e->setTimer(timer, frames);
        if (screen_ != name) return;
    }
}

void World::applyScreenRequest() {
    // Loops because a screen's creation handlers may themselves ask for another screen.
    while (pendingRestart_ || !pendingScreen_.empty()) {
        if (pendingRestart_) {
            pendingRestart_ = false;
            pendingScreen_.clear();
            virtualKeys_.clear();
            if (platform_.journal) platform_.journal->restart();
            if (platform_.profile) platform_.profile->flush();
            ++handlerDepth_;
            openScreen(firstScreen_);
            --handlerDepth_;
        } else {
            std::string next = std::move(pendingScreen_);
            pendingScreen_.clear();
            if (!screens_.find(next)) continue;
            ++handlerDepth_;
            openScreen(next);
            --handlerDepth_;
        }
    }
}

}  // namespace tr
