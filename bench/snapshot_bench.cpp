// Saving and loading a busy easy battlefield: all six turrets, n androids with their wings
// along the road, shots and effects in flight. Encoding and restoring in memory, and the whole
// save and load through the data folder (the save waits for the disk).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/game_wide_values.h"
#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/save/snapshot.h"
#include "runtime/save/snapshot_format.h"
#include "tests/support/temp_folder.h"

namespace {

struct BusyBattlefield {
    explicit BusyBattlefield(int androids) {
        tr::HeadlessOptions o;
        o.dataDir = dir.path();
        session = std::make_unique<tr::HeadlessSession>(o, game::registerGame, "rm_easy2");
        tr::World& w = session->world();
        game::gameWide(w, game::GameWide::Lives) = 1e9;
        const double turrets[][2] = {{260, 150}, {330, 250}, {400, 220},
                                     {560, 220}, {610, 260}, {760, 220}};
        const char* kinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                               "stuning_cannon",  "teleporter",      "ultimatron"};
        for (int i = 0; i < 6; ++i) w.create(kinds[i], turrets[i][0], turrets[i][1]);
        for (int i = 0; i < androids; ++i) {
            tr::Entity* a = w.create("android_easy", 0, 88);
            a->setRoadPosition(static_cast<double>(i) / androids * 0.95);
        }
        // Let the turrets open fire, so shots and effects are part of the state.
        for (int i = 0; i < 30; ++i) w.step();
    }
    tr::World& world() { return session->world(); }
    testing_support::TempDir dir;
    std::unique_ptr<tr::HeadlessSession> session;
};

void BM_SnapshotEncode(benchmark::State& state) {
    BusyBattlefield b(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) bytes = tr::encodeSnapshot(b.world()).size();
    state.counters["entities"] = static_cast<double>(b.world().liveEntities().size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SnapshotRestore(benchmark::State& state) {
    BusyBattlefield b(static_cast<int>(state.range(0)));
    const std::string bytes = tr::encodeSnapshot(b.world());
    for (auto _ : state) benchmark::DoNotOptimize(tr::restoreSnapshot(b.world(), bytes));
    state.counters["entities"] = static_cast<double>(b.world().liveEntities().size());
}

void BM_SaveToDisk(benchmark::State& state) {
    BusyBattlefield b(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(tr::saveSnapshot(b.world(), "TD3savegame"));
}

void BM_LoadFromDisk(benchmark::State& state) {
    BusyBattlefield b(static_cast<int>(state.range(0)));
    tr::saveSnapshot(b.world(), "TD3savegame");
    for (auto _ : state) benchmark::DoNotOptimize(tr::loadSnapshot(b.world(), "TD3savegame"));
}

BENCHMARK(BM_SnapshotEncode)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotRestore)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToDisk)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromDisk)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
