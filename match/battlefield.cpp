/*
 * Builds the battlefield screens at registration, from the embedded road table and the difficulty
 * rows. Roads are parsed first, because each row then looks its road up by name and turns it into
 * a chain of marker entries. Each row also gets a ground kind of its own, while all rows share one
 * marker kind. A road table that fails to parse, or a row naming an unknown road, throws and stops
 * registration.
 */
#include "match/battlefield.h"

#include <cmath>
#include <stdexcept>

#include "common/kind_names.h"
#include "common/layers.h"
#include "common/layout.h"
#include "match/controller.h"
#include "match/difficulty.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// The ground of a battlefield: its background art, drawn plainly under everything.
class Ground final : public tr::Entity {};

// A stretch of road a turret may not stand on; never drawn.
class PathMarker final : public tr::Entity {
  public:
    void onCreate() override { visible = false; }
};

std::string groundKind(const DifficultyRow& row) {
    // Skips the seven characters of "spr_bg_", so every row's background must start with that
    // prefix.
    return std::string("ground_") + (row.background + 7);  // "spr_bg_easy" -> "ground_easy"
}

}  // namespace

std::vector<tr::RoadPoint> markerPoints(const tr::Road& road) {
    std::vector<tr::RoadPoint> out;
    const auto& pts = road.points();
    // Needs a road with at least one point; a road of a single point yields just that marker.
    out.push_back(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) {
        const tr::RoadPoint a = pts[i - 1], b = pts[i];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        // Rounding up keeps gaps within the limit: a leg of 60 gives 60 / 24 = 2.5, so 3 steps of
        // 20. The floor of 1 covers a leg of zero length, which would otherwise divide by zero
        // below.
        int steps = std::max(1, static_cast<int>(std::ceil(len / kMarkerSpacing)));
        // Starts at 1 because the leg's first corner is already in the list; the last step lands
        // exactly on its second corner.
        for (int k = 1; k <= steps; ++k) {
            // Weighted so that whole-pixel corners give the tidiest positions in between.
            const double n = steps;
            out.push_back({(a.x * (n - k) + b.x * k) / n, (a.y * (n - k) + b.y * k) / n});
        }
    }
    return out;
}

void registerBattlefields(tr::World& world, const GameNames& names) {
    std::string error;
    if (!world.roads().parse(tr::embeddedRoads(), error)) throw std::runtime_error(error);

    registerControllerKinds(world, names);
    world.defineKind<PathMarker>(
        family::kRoadMarkers,
        {.families = {family::kRoadMarkers}, .sprite = "spr_path_marker", .layer = layer::kGround});
    for (const DifficultyRow& row : difficulties()) {
        world.defineKind<Ground>(groundKind(row),
                                 {.sprite = row.background, .layer = layer::kGround});

        tr::ScreenDef screen{row.screen, {}};
        screen.entries.push_back({row.controllerKind, layout::kControllerX, layout::kControllerY});
        screen.entries.push_back({groundKind(row), 0, 0});
        tr::RoadId road = world.roads().find(row.road);
        if (road == tr::kNoRoad) throw std::runtime_error(std::string("no road ") + row.road);
        for (const tr::RoadPoint& p : markerPoints(world.roads().get(road)))
            screen.entries.push_back({family::kRoadMarkers, p.x, p.y});
        screen.entries.push_back({kind_name::kNextWave, layout::kNextWaveX, layout::kNextWaveY});
        world.screens().add(std::move(screen));
    }
}

}  // namespace game
