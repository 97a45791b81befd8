#pragma once
// A world of bumpers that meet the family "targets" by contact and record every pair they meet,
// for the tests of contacts through the grids.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "tests/support/test_world.h"

namespace testing_support {

// (bumper, partner) for every contact handler run, a pair once for each run.
using ContactPairs = std::multiset<std::pair<tr::EntityId, tr::EntityId>>;

struct Bumper : tr::Entity {
    static inline ContactPairs* pairs = nullptr;
    bool destroyOnContact = false;
    bool destroyOther = false;
    void onContact(tr::Entity& other) override {
        pairs->emplace(id(), other.id());
        if (destroyOnContact) destroy();
        if (destroyOther) other.destroy();
    }
};
struct Target : tr::Entity {};

// Kinds `bumper` (meets "targets"), `target` and `other_target` (both of "targets"), all 16 px
// boxes, on the started screen "field".
class BumperWorldTest : public ::testing::Test {
  protected:
    BumperWorldTest() {
        Bumper::pairs = &pairs;
        tr::World& w = tw.world();
        w.defineKind<Bumper>("bumper", {.sprite = kTestSprite, .contacts = {"targets"}});
        w.defineKind<Target>("target", {.families = {"targets"}, .sprite = kTestSprite});
        w.defineKind<Target>("other_target", {.families = {"targets"}, .sprite = kTestSprite});
        startOn(w, {"field", {}});
    }
    ~BumperWorldTest() override { Bumper::pairs = nullptr; }
    tr::World& w() { return tw.world(); }

    TestWorld tw;
    ContactPairs pairs;
};

}  // namespace testing_support
