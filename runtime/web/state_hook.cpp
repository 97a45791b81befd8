#include "runtime/web/state_hook.h"

#include <emscripten.h>

#include <string>

#include "runtime/script/dump.h"

namespace tr::web {

namespace {
const World* inspected = nullptr;
std::string lastDump;  // the text the page reads; kept until the next call
}  // namespace

StateHook::StateHook(const World& world) {
    inspected = &world;
}

StateHook::~StateHook() {
    inspected = nullptr;
}

}  // namespace tr::web

// The dump as one JSON line, or an empty string when no game is running.
extern "C" EMSCRIPTEN_KEEPALIVE const char* turret_road_dump() {
    using namespace tr::web;
    lastDump = inspected ? tr::dumpWorld(*inspected, {}) : std::string();
    return lastDump.c_str();
}
