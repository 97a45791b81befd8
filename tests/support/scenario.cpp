/*
 * Starts a headless session of the real game, passes text commands to its runner and reads the
 * state back as JSON. run() and tryRun() feed the commands through string streams, while
 * dumpText() asks for one dump and dump() parses it. The static helpers pick matching entries out
 * of such a dump and need no session.
 */
#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"
#include "runtime/save/snapshot_format.h"

namespace testing_support {

Scenario::Scenario(ScenarioOptions options) {
    // The session gets only the folder's path. temp_ is declared before session_, so a temporary
    // folder is removed after the session is gone.
    dataDir_ = options.dataDir.empty() ? temp_.path() : options.dataDir;
    pastSnapshotLimits_ = options.pastSnapshotLimits;
    tr::HeadlessOptions o;
    o.seed = options.seed;
    o.os = options.os;
    o.device = options.device;
    o.dataDir = dataDir_;
    session_ = std::make_unique<tr::HeadlessSession>(o, game::registerGame, options.screen);
}

void Scenario::run(const std::string& commands) {
    std::string error;
    int code = tryRun(commands, error);
    EXPECT_EQ(code, 0) << error;
}

int Scenario::tryRun(const std::string& commands, std::string& error) {
    std::istringstream in(commands);
    std::ostringstream out, err;
    int code = session_->runner().run(in, out, err);
    error = err.str();
    return code;
}

Json Scenario::dump() {
    return Json::parse(dumpText());
}

std::string Scenario::dumpText() {
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(session_->runner().execute("dump", out, error)) << error;
    // Every state the suite looks at is also a saved game that must load: the writer and the
    // reader are held to one set of limits across every scenario.
    if (!pastSnapshotLimits_) {
        // Encodes the world as it stands and checks the result against the same world; a failure
        // is recorded, but the dump is still returned.
        EXPECT_EQ(tr::checkSnapshot(world(), tr::encodeSnapshot(world())),
                  tr::SnapshotProblem::None)
            << "this state would be saved as a game that does not load";
    }
    return out.str();
}

std::vector<Json> Scenario::entitiesOf(const Json& dump, const std::string& kind) {
    std::vector<Json> out;
    for (const auto& e : dump["entities"].get_ref<const Json::array_t&>())
        if (e["kind"].get<std::string>() == kind) out.push_back(e);
    return out;
}

// The pointer leads into the dump that was passed in, so that dump must outlive it; null means
// there is no such entity.
const Json* Scenario::firstOf(const Json& dump, const std::string& kind) {
    for (const auto& e : dump["entities"].get_ref<const Json::array_t&>())
        if (e["kind"].get<std::string>() == kind) return &e;
    return nullptr;
}

std::vector<Json> Scenario::drawsOf(const Json& dump, const std::string& op) {
    std::vector<Json> out;
    for (const auto& d : dump["draws"].get_ref<const Json::array_t&>())
        if (d["op"].get<std::string>() == op) out.push_back(d);
    return out;
}

std::vector<Json> Scenario::eventsOf(const Json& dump, const std::string& type) {
    std::vector<Json> out;
    for (const auto& e : dump["events"].get_ref<const Json::array_t&>())
        if (e["type"].get<std::string>() == type) out.push_back(e);
    return out;
}

}  // namespace testing_support
