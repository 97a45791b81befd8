// The headless game's speed: an extreme match with 40 turrets and waves chained, run for 10,000
// frames through the runner as a bot or a test drives it. `x_real_time` is seconds of play per
// second of running (60 frames make a second of play).
#include <benchmark/benchmark.h>

#include "bench/support/extreme_match.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_ExtremeMatch(benchmark::State& state) {
    const long frames = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::TempDir dir;
        auto match = std::make_unique<bench_support::ExtremeMatch>(40, dir.path());
        state.ResumeTiming();
        match->step(frames);
        state.PauseTiming();
        match.reset();  // the profile's last write is not the frames' cost
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * frames / 60.0, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ExtremeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
