#include "tests/support/scenario.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"

namespace testing_support {

Scenario::Scenario(ScenarioOptions options) {
    dataDir_ = options.dataDir.empty() ? temp_.path() : options.dataDir;
    tr::HeadlessOptions o;
    o.seed = options.seed;
    o.os = options.os;
    o.device = options.device;
    o.dataDir = dataDir_;
    session_ = std::make_unique<tr::HeadlessSession>(o, game::registerGame, options.screen);
}

void Scenario::run(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out, err;
    int code = session_->runner().run(in, out, err);
    EXPECT_EQ(code, 0) << err.str();
}

Json Scenario::dump() {
    return Json::parse(dumpText());
}

std::string Scenario::dumpText() {
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(session_->runner().execute("dump", out, error)) << error;
    return out.str();
}

std::vector<Json> Scenario::entitiesOf(const Json& dump, const std::string& kind) {
    std::vector<Json> out;
    for (const auto& e : dump["entities"].arr())
        if (e["kind"].str() == kind) out.push_back(e);
    return out;
}

const Json* Scenario::firstOf(const Json& dump, const std::string& kind) {
    for (const auto& e : dump["entities"].arr())
        if (e["kind"].str() == kind) return &e;
    return nullptr;
}

std::vector<Json> Scenario::drawsOf(const Json& dump, const std::string& op) {
    std::vector<Json> out;
    for (const auto& d : dump["draws"].arr())
        if (d["op"].str() == op) out.push_back(d);
    return out;
}

std::vector<Json> Scenario::eventsOf(const Json& dump, const std::string& type) {
    std::vector<Json> out;
    for (const auto& e : dump["events"].arr())
        if (e["type"].str() == type) out.push_back(e);
    return out;
}

}  // namespace testing_support
