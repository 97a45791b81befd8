// The entity index on its own: walks that handlers change under them, and compaction that
// frees the dead while every survivor keeps its place in line and its id.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "runtime/world/entity_index.h"

namespace {

class EntityIndexing : public ::testing::Test {
  protected:
    EntityIndexing() {
        things_ = kinds_.family("things");
        plain_ = addKind("plain", things_, 0);
        drawn_ = addKind("drawn", things_, tr::kOnDraw | tr::kOnUpdate);
        index_.fitKinds();
    }
    tr::KindId addKind(const char* name, tr::FamilyMask families, std::uint32_t handlers) {
        tr::KindInfo info;
        info.name = name;
        info.families = families;
        info.handlers = handlers;
        info.make = [] { return std::make_unique<tr::Entity>(); };
        return kinds_.add(std::move(info));
    }
    tr::Entity& make(tr::KindId kind) { return index_.make(kinds_.info(kind)); }
    static std::vector<tr::EntityId> idsOf(const std::vector<tr::Entity*>& list) {
        std::vector<tr::EntityId> ids;
        for (const tr::Entity* e : list) ids.push_back(e->id());
        return ids;
    }

    tr::KindRegistry kinds_;
    tr::EntityIndex index_{kinds_};
    tr::FamilyMask things_ = 0;
    tr::KindId plain_ = -1;
    tr::KindId drawn_ = -1;
};

// What the timer and the motion phase rely on, for both of their lists: one that joins ahead of
// the walk is visited in it, one behind it and one made during it wait for the next walk, and
// one destroyed ahead of it is not visited. The next walk takes them all in creation order.
TEST_F(EntityIndexing, AWalkSeesWhatJoinsAheadOfItAndNothingMadeDuringIt) {
    struct Case {
        const char* list;
        void (tr::EntityIndex::*note)(tr::Entity&);
        void (*walk)(tr::EntityIndex&, const std::function<void(tr::Entity&)>&);
    } cases[] = {
        {"timed", &tr::EntityIndex::noteTimed,
         [](tr::EntityIndex& x, const std::function<void(tr::Entity&)>& f) { x.eachTimed(f); }},
        {"moving", &tr::EntityIndex::noteMoving,
         [](tr::EntityIndex& x, const std::function<void(tr::Entity&)>& f) { x.eachMoving(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        index_.clear();
        tr::Entity& behind = make(plain_);
        tr::Entity& walker = make(plain_);
        tr::Entity& ahead = make(plain_);
        tr::Entity& doomed = make(plain_);
        (index_.*c.note)(walker);
        (index_.*c.note)(doomed);
        tr::Entity* made = nullptr;
        std::vector<tr::EntityId> visited;
        c.walk(index_, [&](tr::Entity& e) {
            visited.push_back(e.id());
            if (&e != &walker) return;
            (index_.*c.note)(behind);
            (index_.*c.note)(ahead);
            made = &make(plain_);
            (index_.*c.note)(*made);
            index_.markDead(doomed);
        });
        EXPECT_EQ(visited, (std::vector<tr::EntityId>{walker.id(), ahead.id()}));
        visited.clear();
        c.walk(index_, [&](tr::Entity& e) { visited.push_back(e.id()); });
        EXPECT_EQ(visited,
                  (std::vector<tr::EntityId>{behind.id(), walker.id(), ahead.id(), made->id()}));
    }
}

TEST_F(EntityIndexing, CompactionFreesTheDeadAndKeepsTheRestInOrderUnderTheirIds) {
    std::vector<tr::Entity*> made;
    for (int i = 0; i < 8; ++i) made.push_back(&make(i % 2 ? drawn_ : plain_));
    // Ids 1 to 8; every one looked up once, so the look-up remembers where it was.
    for (tr::Entity* e : made) ASSERT_EQ(index_.get(e->id()), e);
    const std::vector<tr::EntityId> dead = {2, 5, 6};
    for (tr::EntityId id : dead) index_.markDead(*index_.get(id));
    EXPECT_EQ(index_.get(5), nullptr) << "dead before it is freed";
    EXPECT_EQ(index_.all().size(), 8u);
    EXPECT_EQ(index_.count(tr::Selector{-1, things_}), 5);

    std::vector<tr::EntityId> freed;
    index_.compact([&](tr::Entity& e) { freed.push_back(e.id()); });
    EXPECT_EQ(freed, dead);
    std::vector<tr::EntityId> held;
    for (const auto& e : index_.all()) held.push_back(e->id());
    const std::vector<tr::EntityId> kept = {1, 3, 4, 7, 8};
    EXPECT_EQ(held, kept);
    // Survivors now stand where others stood, or beyond the end: still found, as themselves.
    for (tr::EntityId id : kept) EXPECT_EQ(index_.get(id), made[static_cast<size_t>(id - 1)]);
    for (tr::EntityId id : dead) EXPECT_EQ(index_.get(id), nullptr);
    EXPECT_EQ(idsOf(index_.ofKind(plain_)), (std::vector<tr::EntityId>{1, 3, 7}));
    EXPECT_EQ(idsOf(index_.ofKind(drawn_)), (std::vector<tr::EntityId>{4, 8}));
    EXPECT_EQ(idsOf(*index_.listOf(tr::Selector{-1, things_})), kept);
    EXPECT_EQ(idsOf(index_.withHandler(tr::kOnDraw)), (std::vector<tr::EntityId>{4, 8}));
    EXPECT_EQ(index_.deadSinceCompact(), 0u);
    EXPECT_TRUE(index_.kindsWithDead().empty());

    // No id is given twice, not even after every entity is forgotten.
    EXPECT_EQ(make(plain_).id(), 9);
    index_.clear();
    EXPECT_EQ(index_.get(9), nullptr);
    EXPECT_EQ(index_.first(tr::Selector{plain_, 0}), nullptr);
    EXPECT_EQ(make(plain_).id(), 10);
    EXPECT_EQ(index_.live().size(), 1u);
}

}  // namespace
