// A run that never dumps keeps the latest events only, and the next dump says how many went.
#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"
#include "runtime/headless/session.h"
#include "tests/support/json.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(EventLog, KeepsTheLatestEventsAndCountsTheOnesItLetGo) {
    testing_support::TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, game::registerGame);
    {
        // Start-up's own events go out first.
        std::istringstream in("dump\n");
        // A dump empties the log. Without this one, start-up's events would be pushed out as well
        // and raise the dropped count above 25.
        std::ostringstream out, err;
        session.runner().run(in, out, err);
    }
    const size_t kept = tr::EventLog::kMaxEvents;
    // Numbered from 0, so events 0 to 24 fall out and 25 to kept + 24 stay, in order.
    for (size_t i = 0; i < kept + 25; ++i)
        session.platform().events().add("{\"type\": \"test\", \"n\": " + std::to_string(i) + "}");
    // The second dump follows at once, to show that the first cleared both the events and the
    // dropped count.
    std::istringstream in("dump\ndump\n");
    std::ostringstream out, err;
    ASSERT_EQ(session.runner().run(in, out, err), 0) << err.str();
    // Each dump is one line of output, so two reads separate them.
    std::istringstream lines(out.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    auto a = testing_support::Json::parse(first), b = testing_support::Json::parse(second);
    ASSERT_EQ(a["events"].size(), kept);
    EXPECT_EQ(a["events"][0]["n"].get<double>(), 25);
    EXPECT_EQ(a["events"][kept - 1]["n"].get<double>(), kept + 24);
    EXPECT_EQ(a["events_dropped"].get<double>(), 25);
    EXPECT_EQ(b["events"].size(), 0u);
    EXPECT_EQ(b["events_dropped"].get<double>(), 0);
}

}  // namespace
