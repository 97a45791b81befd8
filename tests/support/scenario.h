#pragma once
// Scenario tests: the real game, driven through the headless runner, inspected via its dumps.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/headless/session.h"
#include "tests/support/json.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

struct ScenarioOptions {
    std::uint64_t seed = 1;
    tr::Os os = tr::Os::Other;
    tr::DeviceClass device = tr::DeviceClass::Other;
    std::string dataDir;  // empty: a fresh temporary folder
    std::string screen;   // opened after start-up, if set
    // Set where a test drives values past what a saved game holds (the runner's `set` can);
    // otherwise every dumped state must read back as a saved game.
    bool pastSnapshotLimits = false;
};

// One game run. Commands go through the runner exactly as the executable reads them.
class Scenario {
  public:
    explicit Scenario(ScenarioOptions options = {});
    // Runs the commands (one per line); fails the test on a bad command.
    void run(const std::string& commands);
    // Runs the commands and returns the exit code, with the runner's error in `error`.
    int tryRun(const std::string& commands, std::string& error);
    // Runs `dump` and parses it.
    Json dump();
    // Runs `dump` and returns its line as printed, for comparing states exactly.
    std::string dumpText();
    tr::World& world() { return session_->world(); }
    const std::string& dataDir() const { return dataDir_; }

    // Helpers over a dump.
    static std::vector<Json> entitiesOf(const Json& dump, const std::string& kind);
    static const Json* firstOf(const Json& dump, const std::string& kind);
    static std::vector<Json> drawsOf(const Json& dump, const std::string& op);
    static std::vector<Json> eventsOf(const Json& dump, const std::string& type);

  private:
    TempDir temp_;
    std::string dataDir_;
    bool pastSnapshotLimits_ = false;
    std::unique_ptr<tr::HeadlessSession> session_;
};

}  // namespace testing_support
