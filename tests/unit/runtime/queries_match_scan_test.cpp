// The place queries answer exactly what a plain scan of every entity in creation order answers:
// the same entity, equal distances to the earliest created, entities exactly at the limit in
// reach, far and not-a-number values nowhere. Random fields, with many ties, spread over near
// cells, far cells and the list of large entities, and moves that the grid has not seen yet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Thing : tr::Entity {};

// What the queries promise, worked out over every live entity.
bool inQueries(const tr::Entity& e) {
    return tr::inWorld(e.x(), e.y()) && (!e.hasBox() || tr::inWorld(e.box()));
}

tr::Entity* scanNearest(tr::World& w, tr::Selector s, double x, double y, double maxDist,
                        const tr::Entity* exclude) {
    tr::Entity* best = nullptr;
    double bestDist = kInf;
    for (tr::Entity* e : w.liveEntities()) {
        if (!e->is(s) || e == exclude || !inQueries(*e)) continue;
        double d = tr::pointDistance(x, y, e->x(), e->y());
        if (d <= maxDist && d < bestDist) best = e, bestDist = d;
    }
    return best;
}

tr::Entity* scanAt(tr::World& w, tr::Selector s, double x, double y, const tr::Entity* exclude) {
    for (tr::Entity* e : w.liveEntities())
        if (e->is(s) && e != exclude && inQueries(*e) && e->hasBox() && e->box().contains(x, y))
            return e;
    return nullptr;
}

bool scanOverlaps(tr::World& w, tr::Selector s, const tr::Box& box, const tr::Entity* exclude) {
    for (tr::Entity* e : w.liveEntities())
        if (e->is(s) && e != exclude && inQueries(*e) && e->hasBox() && e->box().overlaps(box))
            return true;
    return false;
}

tr::EntityId idOf(const tr::Entity* e) {
    return e ? e->id() : tr::kNoEntity;
}

class QueriesMatchScan : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& w = tw.world();
        const char* box = testing_support::kTestSprite;
        w.defineKind<Thing>("rock", {.families = {"ground"}, .sprite = box});
        w.defineKind<Thing>("bird", {.families = {"air", "ground"}, .sprite = box});
        w.defineKind<Thing>("ghost", {.families = {"air"}});  // no sprite: a point, no box
        testing_support::startOn(w, {"field", {}});
    }
    tr::World& w() { return tw.world(); }

    // A coordinate: mostly on a coarse lattice (ties, cell edges), some anywhere, a few far
    // (cells in the hash map) or out of the world.
    double coordinate() {
        const int pick = static_cast<int>(rng() % 100);
        if (pick < 55) return 8.0 * static_cast<double>(static_cast<int>(rng() % 120) - 20);
        if (pick < 85) return std::uniform_real_distribution<double>(-300, 1100)(rng);
        if (pick < 92) return (rng() % 2 ? 1 : -1) * (5e6 + 8.0 * static_cast<double>(rng() % 4));
        const double odd[] = {
            tr::kWorldLimit, -tr::kWorldLimit, tr::kWorldLimit + 1, kNaN, kInf, -kInf, 1e300,
            -1e300};
        return odd[rng() % 8];
    }

    // A field of n entities, some piled on one spot, some placed around a spot at equal
    // distances, some large enough for the list of large ones, some moved since the grid last
    // looked, some removed.
    void makeField(int n) {
        w().gotoScreen("field");
        tw.step();
        const char* kinds[] = {"rock", "bird", "ghost"};
        for (int i = 0; i < n; ++i) {
            const int pick = static_cast<int>(rng() % 10);
            double x = coordinate(), y = coordinate();
            if (pick == 0) x = 200, y = 136;  // a pile
            tr::Entity* e = w().create(kinds[rng() % 3], x, y);
            if (pick == 1) {
                // Around (320, 192), 40 away: 3-4-5 triangles, in four different cells.
                const double around[][2] = {{24, 32}, {-24, -32}, {32, -24}, {-32, 24}, {40, 0}};
                const auto& d = around[rng() % 5];
                e->setPosition(320 + d[0], 192 + d[1]);
            }
            if (pick == 2) e->setScale(120, 1 + static_cast<double>(rng() % 80));
            if (pick == 3) e->setScale(kNaN, 1);
        }
        tw.step();
        // Changes after the frame: the grid meets them at the next query.
        for (tr::Entity* e : w().liveEntities()) {
            const int pick = static_cast<int>(rng() % 10);
            if (pick == 0) e->setPosition(coordinate(), coordinate());
            if (pick == 1) e->setPosition(e->x() + 64, e->y());
            if (pick == 2) e->destroy();
        }
    }

    // Small changes between queries, the kind most frames make: a step that mostly stays in
    // the cells the grid has the entity in, onto a cell's edge or just short of it, or a box
    // that grows, shrinks or stops being a number where the entity stands.
    void nudgeSome() {
        std::vector<tr::Entity*> live = w().liveEntities();
        for (int i = 0; i < 4 && !live.empty(); ++i) {
            tr::Entity* e = live[rng() % live.size()];
            const double step = std::uniform_real_distribution<double>(-6, 6)(rng);
            const double edge = 64.0 * std::floor(e->x() / 64.0 + 0.5);
            switch (rng() % 6) {
                case 0:
                    e->setPosition(e->x() + step, e->y());
                    break;
                case 1:
                    e->setPosition(e->x(), e->y() + step);
                    break;
                case 2:
                    e->setPosition(edge, e->y());
                    break;
                case 3:
                    e->setPosition(std::nextafter(edge, -kInf), e->y());
                    break;
                case 4:
                    e->setScale(1 + static_cast<double>(rng() % 3), 1);
                    break;
                default:
                    e->setScale(rng() % 2 ? kNaN : 1e300, 1);
                    break;
            }
        }
    }

    tr::Selector selector() {
        const char* names[] = {"ground", "air", "rock", "ghost", "bird"};
        return w().sel(names[rng() % 5]);
    }
    const tr::Entity* someEntity() {
        std::vector<tr::Entity*> live = w().liveEntities();
        return live.empty() || rng() % 3 != 0 ? nullptr : live[rng() % live.size()];
    }
    double limit(double x, double y) {
        const double limits[] = {0, 8, 40, 63.5, 64, 100, 128, 300, 1000, 1e7, kInf, kNaN, -1};
        if (rng() % 4 != 0) return limits[rng() % 13];
        // Exactly as far as one of them.
        std::vector<tr::Entity*> live = w().liveEntities();
        if (live.empty()) return kInf;
        const tr::Entity* e = live[rng() % live.size()];
        return tr::pointDistance(x, y, e->x(), e->y());
    }

    testing_support::TestWorld tw;
    std::mt19937_64 rng{20261223};
};

TEST_F(QueriesMatchScan, NearestAtAndOverlapsOverRandomFields) {
    const double spots[][2] = {{320, 192}, {200, 136}, {256, 128}, {5e6, 5e6}, {-5e6, 200}};
    for (int field = 0; field < 40; ++field) {
        makeField(20 + field * 3);
        for (int q = 0; q < 150; ++q) {
            double x = coordinate(), y = coordinate();
            if (q % 5 == 0) x = spots[q / 5 % 5][0], y = spots[q / 5 % 5][1];
            if (q % 3 == 0) nudgeSome();
            const tr::Selector s = selector();
            const tr::Entity* exclude = someEntity();
            const double maxDist = limit(x, y);
            std::ostringstream what;
            what << "field " << field << " query " << q << " at " << x << "," << y << " within "
                 << maxDist << " excluding " << idOf(exclude);
            SCOPED_TRACE(what.str());
            ASSERT_EQ(idOf(w().nearestWithin(s, x, y, maxDist, exclude)),
                      idOf(scanNearest(w(), s, x, y, maxDist, exclude)));
            ASSERT_EQ(idOf(w().nearest(s, x, y, exclude)),
                      idOf(scanNearest(w(), s, x, y, kInf, exclude)));
            ASSERT_EQ(idOf(w().at(s, x, y, exclude)), idOf(scanAt(w(), s, x, y, exclude)));
            // Boxes from a pixel to far wider than the world's cells can be read.
            const double sizes[] = {1, 16, 100, 700, 3e7};
            const double size = sizes[rng() % 5];
            const tr::Box box{x, y, x + size, y + size * 0.75};
            ASSERT_EQ(w().overlaps(s, box, exclude), scanOverlaps(w(), s, box, exclude));
        }
    }
}

TEST_F(QueriesMatchScan, EqualDistancesInDifferentCellsGoToTheEarliestCreated) {
    // Four at 40 px from (320, 192), each in its own cell, created in every order.
    const double around[][2] = {{24, 32}, {-24, -32}, {32, -24}, {-32, 24}};
    int order[] = {0, 1, 2, 3};
    do {
        w().gotoScreen("field");
        tw.step();
        std::vector<tr::Entity*> made;
        for (int i : order)
            made.push_back(w().create("rock", 320 + around[i][0], 192 + around[i][1]));
        for (double maxDist : {40.0, 41.0, kInf})
            EXPECT_EQ(w().nearestWithin(w().sel("ground"), 320, 192, maxDist), made[0]);
        EXPECT_EQ(w().nearestWithin(w().sel("ground"), 320, 192, 39.999999999), nullptr);
        EXPECT_EQ(w().nearest(w().sel("ground"), 320, 192, made[0]), made[1]);
    } while (std::next_permutation(std::begin(order), std::end(order)));
}

}  // namespace
