// What the place queries read per frame in the busy extreme match: cells looked up and entities
// looked at, beside the time. A change to the grid shows here as fewer reads for the same game.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/extreme_match.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_ExtremeMatchQueryWork(benchmark::State& state) {
    const long frames = 2000;
    tr::QueryWork read{};
    long ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        auto match = std::make_unique<bench_support::ExtremeMatch>(40, dir.path());
        const tr::QueryWork before = match->world().queryWork();
        state.ResumeTiming();
        match->step(frames);
        state.PauseTiming();
        read.cells += match->world().queryWork().cells - before.cells;
        read.entities += match->world().queryWork().entities - before.entities;
        ran += frames;
        match.reset();
        state.ResumeTiming();
    }
    state.counters["cells_per_frame"] = static_cast<double>(read.cells) / static_cast<double>(ran);
    state.counters["entities_per_frame"] =
        static_cast<double>(read.entities) / static_cast<double>(ran);
}

BENCHMARK(BM_ExtremeMatchQueryWork)->Unit(benchmark::kMillisecond);

}  // namespace
