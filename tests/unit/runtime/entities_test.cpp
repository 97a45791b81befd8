// Creation runs at once; removal and screen changes wait for the running handler to end;
// a kind or family name reads the first entity and writes every one.
#include <gtest/gtest.h>

#include "runtime/world/field_access.h"
#include "tests/support/test_world.h"

namespace {

// Checks when creation, removal and screen changes take effect, and how names and ids find
// entities. The fixture registers small kinds built on one base, which holds a number and a
// reference, and starts every test on an empty screen. Handlers act on the world from inside a
// creation or an update; the tests then look from outside, after a direct call, after World::run,
// which stands in for a running handler, or after a whole frame made by step.
struct Counter : tr::Entity {
    double value = 0;
    tr::EntityRef child;
    // The names given here are the ones setFieldByName looks for; the last test reaches the
    // reference as "child".
    void fields(tr::FieldVisitor& v) override {
        v.field("value", value);
        v.field("child", child);
    }
};

struct Parent : Counter {
    void onCreate() override {
        tr::Entity* c = world().create("counter", x() + 1, y());
        // The child's creation handler has already run.
        child = c->ref();
        // The cast holds because "counter" is registered with Initialised, which derives from
        // Counter. The copy is 7 only if the child's onCreate ran inside create; otherwise it
        // would be 0.
        value = static_cast<Counter*>(c)->value;
    }
};

struct Initialised : Counter {
    void onCreate() override { value = 7; }
};

struct SelfDestroyer : Counter {
    // Static, so the answer outlives the entity, which is gone when the test reads it.
    static inline bool sawItselfAfterDestroy = false;
    void onUpdate() override {
        destroy();
        sawItselfAfterDestroy = world().exists(ref());
    }
};

struct ScreenChanger : Counter {
    void onUpdate() override { world().gotoScreen("other"); }
};

class Entities : public ::testing::Test {
  protected:
    // The kind called "counter" makes Initialised objects, so a new one starts at 7, not 0. Every
    // kind in "things" derives from Counter, which the cast in the family write depends on.
    // "other" has one counter at 5, 5, by which tests recognise the new screen.
    void SetUp() override {
        auto& w = tw.world();
        w.defineKind<Initialised>("counter", {.families = {"things"}});
        w.defineKind<Parent>("parent", {.families = {"things"}});
        w.defineKind<SelfDestroyer>("destroyer", {});
        w.defineKind<ScreenChanger>("changer", {});
        w.screens().add({"other", {{"counter", 5, 5}}});
        testing_support::startOn(w, {"field", {}});
    }
    testing_support::TestWorld tw;
};

TEST_F(Entities, CreationRunsTheCreationHandlerBeforeTheCreatorGoesOn) {
    // The 7 travels from Initialised::onCreate to the child, then through Parent::onCreate to the
    // parent, all before this call returns.
    auto* p = static_cast<Parent*>(tw.world().create("parent", 10, 10));
    EXPECT_EQ(p->value, 7);
    ASSERT_NE(tw.world().get(p->child), nullptr);
}

TEST_F(Entities, AfterDestroyTheRestOfTheHandlerStillRunsAndSeesTheEntity) {
    auto& w = tw.world();
    tr::Entity* d = w.create("counter", 0, 0);
    bool ran = false, existed = false;
    // Inside run, a removal waits until the lambda returns, so the same question gets true within
    // it and false after it.
    w.run([&] {
        d->destroy();
        ran = true;
        existed = w.exists(d->ref());
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(existed);
    EXPECT_FALSE(w.exists(d->ref()));
}

TEST_F(Entities, AnEntityRemovedInItsUpdateIsGoneForTheRestOfTheFrame) {
    auto& w = tw.world();
    // The id is kept instead of the pointer, because the entity does not outlast the frame.
    int id = w.create("destroyer", 0, 0)->id();
    tw.step();
    EXPECT_TRUE(SelfDestroyer::sawItselfAfterDestroy);
    EXPECT_EQ(w.get(id), nullptr);
    EXPECT_TRUE(w.liveEntities().empty());
}

TEST_F(Entities, AScreenChangeWaitsForTheHandlerThenReplacesEveryEntity) {
    auto& w = tw.world();
    w.create("counter", 1, 1);
    bool after = false;
    std::string seen;
    w.create("changer", 0, 0);
    // No frame is stepped, so the changer's own update never runs; the change comes from this
    // lambda alone.
    w.run([&] {
        w.gotoScreen("other");
        after = true;
        seen = w.screenName();
    });
    EXPECT_TRUE(after);
    EXPECT_EQ(seen, "field");
    EXPECT_EQ(w.screenName(), "other");
    auto live = w.liveEntities();
    // Two entities stood on the old screen, so a count of one at x 5 means both went and the new
    // screen's counter came. The assertion also guards the index that follows.
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->x(), 5);
}

TEST_F(Entities, AScreenChangeDuringTheFrameLetsTheNewScreenJoinTheLaterPhases) {
    auto& w = tw.world();
    w.create("changer", 0, 0);
    // The change is asked for in the update phase and carried out within this same step, so no
    // second frame is needed before the new screen's counter is there.
    tw.step();
    EXPECT_EQ(w.screenName(), "other");
    EXPECT_EQ(w.count("counter"), 1);
}

TEST_F(Entities, ReadingAKindReadsTheFirstAndWritingWritesEvery) {
    auto& w = tw.world();
    auto* a = static_cast<Counter*>(w.create("counter", 0, 0));
    auto* b = static_cast<Counter*>(w.create("counter", 0, 0));
    a->value = 1;
    b->value = 2;
    EXPECT_EQ(w.first<Counter>("counter"), a);
    w.forEach("things", [](tr::Entity& e) { static_cast<Counter&>(e).value = 9; });
    EXPECT_EQ(a->value, 9);
    EXPECT_EQ(b->value, 9);
    // Called outside any handler, the removal has nothing to wait for, and the next look-up by
    // name already passes on to the second counter.
    a->destroy();
    EXPECT_EQ(w.first<Counter>("counter"), b);
}

TEST_F(Entities, NoEntityIsMinusFourAndAsksForNothing) {
    auto& w = tw.world();
    EXPECT_EQ(tr::kNoEntity, -4) << "what dumps, scripts and saved games write for none";
    EXPECT_EQ(tr::EntityRef{}.id, tr::kNoEntity);
    EXPECT_EQ(w.get(tr::kNoEntity), nullptr);
    EXPECT_EQ(w.get(123456), nullptr);
    EXPECT_EQ(w.first("counter"), nullptr);
    EXPECT_EQ(w.count("things"), 0);
    EXPECT_EQ(w.nearest(w.sel("counter"), 0, 0), nullptr);
    EXPECT_EQ(w.create("no_such_kind", 0, 0), nullptr);
}

TEST_F(Entities, IdsAreStableAndNeverReused) {
    auto& w = tw.world();
    tr::EntityId first = w.create("counter", 0, 0)->id();
    // The first entity is removed and a frame passes before the next creation, which gives the old
    // id every chance to be handed out again.
    w.first("counter")->destroy();
    tw.step();
    tr::EntityId second = w.create("counter", 0, 0)->id();
    EXPECT_GT(second, first);
}

TEST_F(Entities, AReferenceSetByNameHoldsAnyIdThatCanExist) {
    // Ids are counted in 64 bits, so a long run passes two thousand million without wrapping;
    // a number no id can be is refused and leaves the reference as it was.
    auto* c = static_cast<Counter*>(tw.world().create("counter", 0, 0));
    // 3000000000 is beyond the 32-bit limit of 2147483647, and 9007199254740992 is 2 to the 53rd,
    // up to which a double holds every whole number. -9.3e18 lies below the 64-bit minimum of
    // about -9.22e18, and 2.5 is not whole. No entity has the two large ids: the setter checks the
    // number, not whether someone bears it.
    struct Case {
        const char* text;
        tr::SetResult result;
        tr::EntityId id;
    } cases[] = {
        {"3000000000", tr::SetResult::Done, 3000000000},
        {"9007199254740992", tr::SetResult::Done, 9007199254740992},
        {"-4", tr::SetResult::Done, tr::kNoEntity},
        {"1e300", tr::SetResult::BadValue, tr::kNoEntity},
        {"-9.3e18", tr::SetResult::BadValue, tr::kNoEntity},
        {"2.5", tr::SetResult::BadValue, tr::kNoEntity},
    };
    for (const Case& k : cases) {
        // Starting from none each time keeps an accepted id of one case out of the next, so a
        // refused text must leave -4.
        c->child = tr::EntityRef{};
        EXPECT_EQ(tr::setFieldByName(*c, "child", k.text), k.result) << k.text;
        EXPECT_EQ(c->child.id, k.id) << k.text;
    }
}

}  // namespace
