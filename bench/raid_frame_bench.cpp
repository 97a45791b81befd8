// One frame of an extreme match at wave 60 with every raider alive: androids of the wave on the
// road, both tanks, aircraft and stealthcraft in the sky, and a field of turrets firing at them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/game_wide_values.h"
#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/world/field_access.h"

namespace {

void BM_ExtremeWave60WithRaids(benchmark::State& state) {
    const int raidersOfEachKind = static_cast<int>(state.range(0));
    const int androids = 40;  // as many as one extreme wave period brings
    const int turrets = 30;
    tr::HeadlessOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "turret-road-bench-raids").string();
    tr::HeadlessSession session(o, game::registerGame, "rm_extreme3");
    tr::World& world = session.world();
    tr::Globals& g = world.globals();
    game::gameWide(g, game::GameWide::Lives) = 1e9;
    game::gameWide(g, game::GameWide::WavesReached) = 60;
    tr::Entity* controller = world.first("controller");
    tr::setFieldByName(*controller, "wave", "60");
    tr::setFieldByName(*controller, "hax", "247");  // 7 + 60 timed advances of 4
    tr::setFieldByName(*controller, "money", "100000");
    const char* kinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                           "stuning_cannon",  "teleporter",      "ultimatron"};
    for (int i = 0; i < turrets; ++i)
        world.create(kinds[i % 6], 20 + (i * 97) % 760, 40 + ((i * 97) / 760 * 53) % 340);

    auto refill = [&] {
        while (world.count("android_easy") < androids) {
            tr::Entity* a = world.create("android_easy", 0, 88);
            a->setRoadPosition(world.random().upTo(0.95));
        }
        for (const char* tank : {"boss_easy", "hand"})
            while (world.count(tank) < raidersOfEachKind) {
                tr::Entity* t = world.create(tank, 0, 88);
                t->setRoadPosition(world.random().upTo(0.9));
            }
        for (const char* plane : {"aircraft", "stealthcraft"})
            while (world.count(plane) < raidersOfEachKind)
                world.create(plane, world.random().between(-39, 700),
                             world.random().between(16, 424));
    };
    refill();
    for (auto _ : state) {
        world.step();
        refill();
    }
    state.counters["entities"] =
        benchmark::Counter(static_cast<double>(world.liveEntities().size()));
}

BENCHMARK(BM_ExtremeWave60WithRaids)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
