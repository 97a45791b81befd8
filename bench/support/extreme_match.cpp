/*
 * Sets up a session on the extreme battlefield and fills it by trial: the constructor ranks grid
 * spots by distance to the road markers, tries a turret at each and keeps those that pass. Lives,
 * gold and the joystick go through the runner's text commands, while turrets are created directly
 * in the same world.
 */
#include "bench/support/extreme_match.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "game/game.h"
#include "runtime/world/field_access.h"
#include "turrets/turret.h"

namespace bench_support {

namespace {

const char* const kTurretKinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                                    "stuning_cannon",  "teleporter",      "ultimatron"};

bool run(tr::HeadlessSession& s, const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out, err;
    return s.runner().run(in, out, err) == 0;
}

}  // namespace

ExtremeMatch::ExtremeMatch(int turrets, const std::string& dataDir) {
    tr::HeadlessOptions o;
    o.dataDir = dataDir;
    session_ = std::make_unique<tr::HeadlessSession>(o, game::registerGame, "rm_extreme3");
    tr::World& w = world();
    run(*session_, "step 1\nset lives 1000000000\nset controller.money 1000000000\n");

    // Spots on a fine grid, nearest the road first; a turret stays where its placement test
    // passes, as a player's would.
    std::vector<std::pair<double, double>> markers;
    w.forEach("path_marker", [&](tr::Entity& e) { markers.emplace_back(e.x(), e.y()); });
    struct Spot {
        double x, y, distance;
    };
    std::vector<Spot> spots;
    // Gives 26 rows of 45 columns, 1170 spots, so fewer turrets than asked may end up placed.
    for (double y = 40; y < 470; y += 17)
        for (double x = 30; x < 790; x += 17) {
            double d = 1e9;
            for (auto [mx, my] : markers) d = std::min(d, std::hypot(x - mx, y - my));
            spots.push_back({x, y, d});
        }
    // Equally distant spots keep their row order, so the layout is repeatable.
    std::stable_sort(spots.begin(), spots.end(),
                     [](const Spot& a, const Spot& b) { return a.distance < b.distance; });
    for (const Spot& spot : spots) {
        if (placed_ == turrets) break;
        // The kind follows the count placed, so a refused kind is tried again at the next spot.
        tr::Entity* t = w.create(kTurretKinds[placed_ % 6], spot.x, spot.y);
        // `blocked` is read only after this frame has run.
        w.step();
        auto* turret = dynamic_cast<game::Turret*>(t);
        if (turret && turret->alive() && turret->blocked == 0)
            ++placed_;
        else if (t && t->alive())
            w.destroy(*t);
    }
    run(*session_, "joystick down\nstep 1\n");
}

void ExtremeMatch::step(long frames) {
    run(*session_, "step " + std::to_string(frames) + "\n");
}

}  // namespace bench_support
