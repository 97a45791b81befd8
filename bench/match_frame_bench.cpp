// One frame of a running easy match with n androids spread along the road: the controller's
// update and HUD, every android's update and drawing, and their wings.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/game_wide_values.h"
#include "game/game.h"
#include "runtime/headless/session.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tr::HeadlessOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "turret-road-bench-match").string();
    tr::HeadlessSession session(o, game::registerGame, "rm_easy2");
    tr::World& world = session.world();
    game::gameWide(world, game::GameWide::Lives) = 1e9;
    for (int i = 0; i < n; ++i) {
        tr::Entity* a = world.create("android_easy", 0, 88);
        a->setRoadPosition(static_cast<double>(i) / n * 0.95);
    }
    for (auto _ : state) {
        world.step();
        // Walkers that reach the end leak; keep the count steady.
        while (world.count("android_easy") < n) world.create("android_easy", 0, 88);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_MatchFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
