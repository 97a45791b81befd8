/*
 * Builds platform, world and runner in that order, each using the ones before; `declare` must
 * finish before the world starts.
 */
#include "runtime/headless/session.h"

namespace tr {

HeadlessSession::HeadlessSession(const HeadlessOptions& options, const Registration& declare,
                                 const std::string& screen)
    : platform_(options), world_(platform_.platform(), options.seed), runner_(world_, platform_) {
    declare(world_);
    world_.start();
    if (!screen.empty()) world_.gotoScreen(screen);
}

}  // namespace tr
