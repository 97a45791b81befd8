// Writing many distinct keys into the profile held in memory: the cost of one more key should
// not grow with the keys already there. Reported per key, for 5,000 and 20,000 keys, with the
// fitted complexity of the whole run.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/io/ini_text.h"

namespace {

void BM_ProfileDistinctKeys(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    std::string text = "[Settings]\nSound=1\n\n[Statistics]\nStat1=4\n";
    for (auto _ : state) {
        tr::IniDocument doc(text);
        for (int i = 0; i < keys; ++i)
            doc.set(i % 2 ? "Statistics" : "Mods", "Key" + std::to_string(i), i);
        benchmark::DoNotOptimize(doc.empty());
    }
    state.SetComplexityN(keys);
    state.counters["per_key"] = benchmark::Counter(
        static_cast<double>(keys),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProfileDistinctKeys)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
