// The contact phase keeps what each seeker met from frame to frame while nothing it can meet has
// changed, and reads its targets straight through when few seekers must look. Either way every
// frame's contacts must be exactly those a fresh look finds: worked out here from the boxes as the
// phase begins, over random fields that change between frames (moves, looks, scales, arrivals,
// removals, a snapshot put back), with handlers that move and remove partners during the phase,
// and with few seekers and with many in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/save/snapshot_format.h"
#include "tests/support/case_names.h"
#include "tests/support/test_world.h"

namespace {

using Pair = std::pair<tr::EntityId, tr::EntityId>;

constexpr const char* kSameBoxLook = "kept_same16";  // another look with test_box16's box
constexpr const char* kWideLook = "kept_wide24";     // a look with a wider box

std::vector<Pair>* met = nullptr;

// What a seeker does to a partner follows from its id, so it survives a snapshot put back.
bool pushes(const tr::Entity& e) {
    return e.id() % 5 == 0;
}
bool removes(const tr::Entity& e) {
    return e.id() % 29 == 0;
}

struct Target : tr::Entity {};
struct Seeker : tr::Entity {
    void onContact(tr::Entity& other) override {
        met->emplace_back(id(), other.id());
        if (removes(*this)) other.destroy();
        // Moved during the phase: the rest of the phase still meets it where it was.
        if (pushes(*this) && other.kindName() != "seeker" && other.kindName() != "loner")
            other.setPosition(other.x() + 3, other.y());
    }
};

struct Boxed {
    tr::EntityId id;
    bool seeker;
    bool loner;   // meets only "targets", and is no partner of the seekers' "seeker"
    bool target;  // answers to "targets"
    tr::Box box;
};

// The contacts of one frame as a fresh look finds them, from the boxes before the frame.
std::vector<Pair> expectedContacts(tr::World& w) {
    std::vector<Boxed> all;
    for (tr::Entity* e : w.liveEntities()) {
        if (!e->hasBox() || !tr::inWorld(e->box())) continue;
        const std::string& kind = e->kindName();
        all.push_back({e->id(), kind == "seeker" || kind == "loner", kind == "loner",
                       kind == "target_a" || kind == "target_b", e->box()});
    }
    std::vector<Pair> want;
    std::set<tr::EntityId> removed;
    for (const Boxed& s : all) {
        if (!s.seeker || removed.count(s.id)) continue;
        const bool removesPartners = s.id % 29 == 0;
        // Its names in order: the family "targets", then the kind "seeker".
        for (bool wantSeeker : {false, true}) {
            if (wantSeeker && s.loner) break;
            for (const Boxed& p : all) {
                if (removed.count(s.id)) break;
                if (p.id == s.id || (wantSeeker ? !p.seeker || p.loner : !p.target)) continue;
                if (!p.box.overlaps(s.box) || removed.count(p.id)) continue;
                want.emplace_back(s.id, p.id);
                if (removesPartners) removed.insert(p.id);
            }
        }
    }
    return want;
}

class ContactsKept : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override {
        met = &got_;
        tr::sprites().add({kSameBoxLook, 2, 16, 16, 8, 8, 0, 0, 15, 15, ""});
        tr::sprites().add({kWideLook, 1, 24, 16, 12, 8, 0, 0, 23, 15, ""});
        auto& w = tw_.world();
        w.defineKind<Seeker>(
            "seeker", {.sprite = testing_support::kTestSprite, .contacts = {"targets", "seeker"}});
        // A seeker of a kind it does not meet: only its own box tells it moved.
        w.defineKind<Seeker>("loner",
                             {.sprite = testing_support::kTestSprite, .contacts = {"targets"}});
        w.defineKind<Target>("target_a",
                             {.families = {"targets"}, .sprite = testing_support::kTestSprite});
        w.defineKind<Target>("target_b",
                             {.families = {"targets"}, .sprite = testing_support::kTestSprite});
        w.defineKind<Target>("bystander", {.sprite = testing_support::kTestSprite});
        testing_support::startOn(w, {"field", {}});
    }
    void TearDown() override { met = nullptr; }

    tr::Entity* randomEntity(std::mt19937& rng) {
        std::vector<tr::Entity*> live = tw_.world().liveEntities();
        if (live.empty()) return nullptr;
        return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng)];
    }
    size_t seekers() {
        size_t n = 0;
        for (tr::Entity* e : tw_.world().liveEntities())
            n += e->kindName() == "seeker" || e->kindName() == "loner";
        return n;
    }
    // One change between frames, or none.
    void change(std::mt19937& rng, size_t wantSeekers) {
        auto& w = tw_.world();
        std::uniform_real_distribution<double> place(0, 200), nudge(-6, 6);
        const tr::SpriteId looks[] = {tr::spriteId(testing_support::kTestSprite),
                                      tr::spriteId(kSameBoxLook), tr::spriteId(kWideLook)};
        tr::Entity* e = randomEntity(rng);
        switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
            case 0:
                if (e) e->setPosition(e->x() + nudge(rng), e->y() + nudge(rng));
                break;
            case 1:
                if (e) e->setPosition(place(rng), place(rng));
                break;
            case 2:
                if (e) e->setSprite(looks[std::uniform_int_distribution<int>(0, 2)(rng)]);
                break;
            case 3:
                if (e) e->setScale(std::uniform_int_distribution<int>(0, 1)(rng) ? 1 : 1.5, 1);
                break;
            case 4: {
                const char* kinds[] = {"target_a", "target_b", "bystander"};
                w.create(kinds[std::uniform_int_distribution<int>(0, 2)(rng)], place(rng),
                         place(rng));
                break;
            }
            case 5:
                if (seekers() < wantSeekers)
                    w.create(std::uniform_int_distribution<int>(0, 1)(rng) ? "seeker" : "loner",
                             place(rng), place(rng));
                break;
            case 6:
                if (e && (e->is(w.sel("targets")) || e->kindName() == "bystander" ||
                          seekers() > wantSeekers))
                    e->destroy();
                break;
            case 7:
                if (e) e->setSprite(tr::kNoSprite);
                break;
            default:
                break;  // a quiet frame: what was met holds
        }
    }

    testing_support::TestWorld tw_;
    std::vector<Pair> got_;
};

TEST_P(ContactsKept, EveryFrameMeetsWhatAFreshLookFinds) {
    std::mt19937 rng(GetParam());
    auto& w = tw_.world();
    std::uniform_real_distribution<double> place(0, 200);
    for (int i = 0; i < 30; ++i) w.create(i % 2 ? "target_a" : "target_b", place(rng), place(rng));
    long contacts = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        // Few seekers, then many, then few again: both ways of looking, and the switch.
        const size_t wantSeekers = (frame / 150) % 2 ? 30 : 4;
        while (seekers() < wantSeekers && frame % 150 < 40)
            w.create(seekers() % 3 ? "seeker" : "loner", place(rng), place(rng));
        const int changes = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int c = 0; c < changes; ++c) change(rng, wantSeekers);
        if (frame % 97 == 96) {
            // Put back as it was: every entity is a new object now.
            std::string saved = tr::encodeSnapshot(w);
            w.create("target_a", place(rng), place(rng));
            ASSERT_EQ(tr::restoreSnapshot(w, saved), tr::SnapshotProblem::None);
        }
        const std::vector<Pair> want = expectedContacts(w);
        got_.clear();
        tw_.step();
        ASSERT_EQ(got_, want) << "frame " << frame;
        contacts += static_cast<long>(want.size());
    }
    EXPECT_GT(contacts, 2000);  // the fields are crowded enough to test something
}

INSTANTIATE_TEST_SUITE_P(RandomFields, ContactsKept, ::testing::Values(1u, 2u, 3u, 4u),
                         testing_support::NameEachCase());

}  // namespace
