// The cast that remembers its last kind answers as dynamic_cast does, whatever order the kinds
// come in.
#include <gtest/gtest.h>

#include <vector>

#include "common/kind_cast.h"
#include "tests/support/test_world.h"

namespace {

// Runs one mixed list of entities through a single KindCast object per target type and checks each
// answer against dynamic_cast. The object lives through the whole list, so what it keeps from one
// entity is carried to the next.
struct Base : tr::Entity {};
struct Derived : Base {
    double mark = 0;
};
struct Unrelated : tr::Entity {};

TEST(KindCast, AnswersAsDynamicCastAcrossKinds) {
    testing_support::TestWorld tw;
    tr::World& w = tw.world();
    w.defineKind<Base>("base", {});
    w.defineKind<Derived>("derived", {});
    // Two kind names share one C++ class, so the cast has to succeed for both.
    w.defineKind<Derived>("derived_too", {});
    w.defineKind<Unrelated>("unrelated", {});
    testing_support::startOn(w, {"field", {}});

    std::vector<tr::Entity*> order;
    for (const char* kind : {"derived", "derived", "base", "derived_too", "unrelated", "derived",
                             "unrelated", "unrelated", "base", "derived_too"})
        order.push_back(w.create(kind, 0, 0));
    // Null must give null, and the first entity coming again after it must still be answered
    // correctly.
    order.push_back(nullptr);
    order.push_back(order.front());

    game::KindCast<Derived> cast;
    for (tr::Entity* e : order) EXPECT_EQ(cast(e), dynamic_cast<Derived*>(e));
    game::KindCast<Base> toBase;
    for (tr::Entity* e : order) EXPECT_EQ(toBase(e), dynamic_cast<Base*>(e));
}

}  // namespace
