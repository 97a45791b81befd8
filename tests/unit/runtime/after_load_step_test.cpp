// The after-load step: it runs once the kinds are declared, before the first screen's creation
// handlers, and again after each load that put the game back; never on a screen change, a
// restart or a load that was refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/save/snapshot_format.h"
#include "tests/support/test_world.h"

namespace {

// What the step found, as a kind and an addition would keep it.
struct Found {
    tr::Selector marks;
    int steps = 0;
    std::vector<std::string> order;  // who ran, in turn
};

// Reads what the step found when it is made, as a screen's start-up would.
struct Mark : tr::Entity {
    explicit Mark(const Found& found) : found_(found) {}
    bool sawMarks = false;
    void onCreate() override { sawMarks = found_.marks.valid(); }

  private:
    const Found& found_;
};

class Addition final : public tr::FrameHooks {
  public:
    explicit Addition(Found& found) : found_(found) {}
    void resolveNames(tr::World&) override { found_.order.push_back("addition"); }

  private:
    Found& found_;
};

class AfterLoadStep : public ::testing::Test {
  protected:
    void SetUp() override {
        tr::World& w = tw.world();
        w.defineKind<Mark>("mark", {.families = {"marks"}},
                           [this] { return std::make_unique<Mark>(found); });
        w.addAfterLoadStep([this](tr::World& world) {
            ++found.steps;
            found.order.push_back("game");
            found.marks = world.kinds().resolve("marks");
        });
        w.addHooks(std::make_unique<Addition>(found));
        w.screens().add({"other", {{"mark", 1, 1}}});
        testing_support::startOn(w, {"first", {{"mark", 0, 0}}});
    }
    tr::World& world() { return tw.world(); }
    Found found;
    testing_support::TestWorld tw;
};

TEST_F(AfterLoadStep, RunsOnceAtStartBeforeTheFirstScreensCreation) {
    EXPECT_EQ(found.steps, 1);
    auto* m = dynamic_cast<Mark*>(world().first("mark"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->sawMarks) << "the first screen's creation handlers find what the step found";
    // The game's steps first, then each addition's part.
    EXPECT_EQ(found.order, (std::vector<std::string>{"game", "addition"}));
}

TEST_F(AfterLoadStep, RunsAgainOnlyWhenALoadPutTheGameBack) {
    const std::string saved = tr::encodeSnapshot(world());
    tw.steps(3);
    world().gotoScreen("other");
    world().restart();
    EXPECT_EQ(found.steps, 1) << "screens and restarts keep what the step found";

    std::string damaged = saved;
    damaged.back() ^= 1;
    ASSERT_NE(tr::restoreSnapshot(world(), damaged), tr::SnapshotProblem::None);
    EXPECT_EQ(found.steps, 1) << "a refused load changes nothing";

    ASSERT_EQ(tr::restoreSnapshot(world(), saved), tr::SnapshotProblem::None);
    EXPECT_EQ(found.steps, 2);
    EXPECT_EQ(found.order.back(), "addition");
}

}  // namespace
