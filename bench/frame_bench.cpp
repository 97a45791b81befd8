// One frame of a world full of moving entities of two kinds that handle contact with each
// other. The field grows with the count, so density stays the same and the cost per entity
// should stay flat: the spatial grid keeps contacts local.
#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/headless/recording_platform.h"
#include "runtime/world/world.h"
#include "tests/support/temp_folder.h"

namespace {

struct Mover : tr::Entity {
    double hits = 0;
    void onContact(tr::Entity&) override { hits += 1; }
};

void registerBenchWorld(tr::World& w) {
    static const tr::SpriteId box =
        tr::sprites().add({"bench_box", 1, 16, 16, 8, 8, 0, 0, 15, 15, ""});
    (void)box;
    w.defineKind<Mover>(
        "bench_red", {.families = {"movers"}, .sprite = "bench_box", .contacts = {"bench_blue"}});
    w.defineKind<Mover>("bench_blue",
                        {.families = {"movers"}, .sprite = "bench_box", .contacts = {"bench_red"}});
    w.screens().add({"bench", {}});
    w.setFirstScreen("bench");
}

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tr::HeadlessOptions o;
    const testing_support::TempDir dir;
    o.dataDir = dir.path();
    tr::RecordingPlatform platform(o);
    tr::World world(platform.platform(), 7);
    registerBenchWorld(world);
    world.start();
    // About one entity per 40 x 40 pixels, whatever the count.
    const double side = std::sqrt(static_cast<double>(n)) * 40;
    for (int i = 0; i < n; ++i) {
        tr::Entity* e = world.create(i % 2 ? "bench_red" : "bench_blue", world.random().upTo(side),
                                     world.random().upTo(side));
        e->setMotion(world.random().upTo(360), 0.5 + world.random().upTo(1.5));
    }
    const tr::Selector movers = world.sel("movers");
    for (auto _ : state) {
        world.step();
        // Keep the field's density: turn back entities that drift out of it.
        world.forEach(movers, [side](tr::Entity& e) {
            if (e.x() < 0 || e.x() > side || e.y() < 0 || e.y() > side)
                e.setDirection(e.direction() + 180);
        });
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_Frame)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
