// The soak: an extreme match with 50 turrets of every kind and waves chained, run for a million
// frames (or the count given as the first argument), taking the events every 10,000 frames as a
// bot that dumps now and then does. Every 100,000 frames it prints the speed, the entities alive,
// the resident memory and what the heap holds; at the end it compares the resident memory with
// the first report's and exits 1 past 10 % more.
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/support/extreme_match.h"
#include "tests/support/temp_folder.h"

namespace {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// What the game holds on the heap (resident memory also counts what the allocator keeps).
double heapMegabytes() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
}

}  // namespace

int main(int argc, char** argv) {
    const long total = argc > 1 ? std::atol(argv[1]) : 1000000;
    const long every = 100000;
    const long kDumpEvery = 10000;
    testing_support::TempDir dir;
    bench_support::ExtremeMatch match(50, dir.path());
    std::printf("soak: %d turrets on rm_extreme3, waves chained, %ld frames\n", match.turrets(),
                total);
    std::printf("%10s %12s %10s %12s %10s\n", "frame", "frames/s", "entities", "resident MB",
                "heap MB");
    double first = 0, last = 0;
    for (long done = 0; done < total;) {
        const long chunk = std::min(every, total - done);
        auto start = std::chrono::steady_clock::now();
        for (long part = 0; part < chunk; part += kDumpEvery) {
            match.step(std::min(kDumpEvery, chunk - part));
            match.session().platform().takeEvents();  // what a dump hands over
        }
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        done += chunk;
        last = residentMegabytes();
        if (first == 0) first = last;
        std::printf("%10ld %12.0f %10zu %12.1f %10.1f\n", done, chunk / took.count(),
                    match.world().liveEntities().size(), last, heapMegabytes());
        std::fflush(stdout);
    }
    const double growth = (last - first) / first * 100;
    std::printf("memory from the first report to the last: %+.1f %%\n", growth);
    return growth > 10 ? 1 : 0;
}
