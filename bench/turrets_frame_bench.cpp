// One frame of an easy match with n placed turrets firing at 100 androids on the road: every
// turret's placement test, targeting, shots and drawing, and the shots' flight and hits.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/game_wide_values.h"
#include "game/game.h"
#include "runtime/headless/session.h"

namespace {

void BM_TurretsFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int androids = 100;
    tr::HeadlessOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "turret-road-bench-turrets").string();
    tr::HeadlessSession session(o, game::registerGame, "rm_easy2");
    tr::World& world = session.world();
    game::gameWide(world, game::GameWide::Lives) = 1e9;
    // A grid of turrets over the field, kinds taken in turn.
    const char* kinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                           "stuning_cannon",  "teleporter",      "ultimatron"};
    for (int i = 0; i < n; ++i)
        world.create(kinds[i % 6], 20 + (i * 37) % 760, 20 + ((i * 37) / 760 * 29) % 380);
    auto refill = [&] {
        while (world.count("android_easy") < androids) {
            tr::Entity* a = world.create("android_easy", 0, 88);
            a->setRoadPosition(world.random().upTo(0.95));
        }
    };
    refill();
    for (auto _ : state) {
        world.step();
        refill();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_TurretsFrame)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
