// The contact grid reports every item of the kinds a look wants whose box overlaps the look's
// box exactly once, and no other: compared with a plain scan over random fields. The grid sifts on
// boxes rounded to floats, so the fields put edges a hair apart (touching, a billionth apart, far
// from the origin where floats are coarse), and mix boxes inside one cell with boxes over many and
// looks that reach past the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "runtime/space/contact_grid.h"
#include "tests/support/case_names.h"

namespace {

struct Field {
    const char* name;
    double origin;   // where the field starts, in both directions
    double side;     // how far it reaches
    double maxSize;  // the largest box side
    bool onPixels;   // edges on whole pixels, so many boxes touch exactly
};

constexpr Field kFields[] = {
    {"crowd", 0, 600, 20, false},
    {"touching", 0, 400, 40, true},
    {"sparse_and_wide", -3000, 60000, 300, false},
    {"far_from_origin", 9e6, 5000, 30, false},
    {"far_on_pixels", -1.2e7, 3000, 64, true},
    {"few_huge", 0, 2000, 1500, false},
};

void PrintTo(const Field& f, std::ostream* os) {
    *os << f.name;
}

std::vector<tr::EntityId> scan(const std::vector<tr::ContactGrid::Item>& items, const tr::Box& b,
                               tr::KindId skipped) {
    std::vector<tr::EntityId> ids;
    for (const auto& it : items)
        if (it.box.overlaps(b) && it.kind != skipped) ids.push_back(it.id);
    return ids;
}

class ContactGridMatchesScan : public testing::TestWithParam<Field> {};

TEST_P(ContactGridMatchesScan, EveryOverlapOnceAndNoOther) {
    const Field& f = GetParam();
    std::mt19937_64 rng(std::hash<std::string>{}(f.name));
    std::uniform_real_distribution<double> unit(0, 1);
    auto coord = [&] {
        double v = f.origin + unit(rng) * f.side;
        return f.onPixels ? std::floor(v) : v;
    };
    auto size = [&] {
        double s = unit(rng) < 0.1 ? 0 : unit(rng) * unit(rng) * f.maxSize;
        return f.onPixels ? std::floor(s) : s;
    };
    tr::ContactGrid grid;
    std::vector<tr::ContactGrid::Item> items, spare;
    for (int round = 0; round < 6; ++round) {
        items.clear();
        const int n = 1 + static_cast<int>(unit(rng) * 400);
        for (int i = 0; i < n; ++i) {
            double x = coord(), y = coord();
            // Some boxes start a hair past another's edge.
            if (!items.empty() && unit(rng) < 0.3) {
                const tr::Box& o = items[static_cast<size_t>(unit(rng) * items.size())].box;
                const double hair = unit(rng) < 0.5 ? 0 : std::ldexp(std::fabs(o.right) + 1, -40);
                x = unit(rng) < 0.5 ? o.right + hair : o.right - hair;
                y = unit(rng) < 0.5 ? o.top : o.bottom - hair;
            }
            items.push_back({{x, y, x + size(), y + size()}, nullptr, i % 3, 100 + i});
        }
        const std::vector<tr::ContactGrid::Item> kept = items;
        spare = items;
        grid.build(spare);
        for (int look = 0; look < 300; ++look) {
            tr::Box b;
            if (look % 3 == 0) {
                // Exactly an item's box, or one touching it from the left.
                const tr::Box& o = kept[static_cast<size_t>(unit(rng) * kept.size())].box;
                b = look % 2 ? o : tr::Box{o.left - 5, o.top, o.left, o.bottom};
            } else {
                const double reach = look % 7 == 0 ? 3 * f.side : f.maxSize;
                double x = coord() - reach / 2 * unit(rng), y = coord() - reach / 2 * unit(rng);
                b = {x, y, x + unit(rng) * reach, y + unit(rng) * reach};
            }
            // Every other look leaves one kind out.
            const tr::KindId skipped = look % 2 ? look % 3 : -1;
            std::vector<tr::EntityId> got;
            grid.visit(
                b, [&](tr::KindId k) { return k != skipped; },
                [&](const tr::ContactGrid::Item& it) { got.push_back(it.id); });
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, scan(kept, b, skipped))
                << f.name << " round " << round << " look " << look << " box " << b.left << ' '
                << b.top << ' ' << b.right << ' ' << b.bottom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ContactGridMatchesScan, testing::ValuesIn(kFields),
                         testing_support::NameEachCase());

}  // namespace
