// What the player aids cost in a busy frame: an easy match with 30 turrets of every kind (one
// selected, one under the pointer with its tooltip), 100 androids on the road and their shots,
// damage numbers and effects, stepped with and without the aids (argument 1 and 0).
#include <benchmark/benchmark.h>

#include <sstream>

#include "common/game_wide_values.h"
#include "game/game.h"
#include "runtime/headless/session.h"
#include "tests/support/temp_folder.h"

namespace {

void BM_BusyFrameAids(benchmark::State& state) {
    const bool aids = state.range(0) != 0;
    testing_support::TempDir dir;
    tr::HeadlessOptions o;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, aids ? game::registerGame : game::registerGameWithoutAids,
                                "rm_easy2");
    tr::World& world = session.world();
    game::gameWide(world, game::GameWide::Lives) = 1e9;
    const char* kinds[] = {"piercing_cannon", "freezing_cannon", "posion_cannon",
                           "stuning_cannon",  "teleporter",      "ultimatron"};
    for (int i = 0; i < 30; ++i)
        world.create(kinds[i % 6], 40 + (i * 97) % 720, 40 + ((i * 97) / 720 * 61) % 340);
    // Select the first turret, then rest the pointer on the second: the range circle, the
    // targeting control and the tooltip all draw.
    std::string error;
    std::ostringstream out;
    for (const char* line : {"pointer 40 40", "click", "pointer 137 40", "step 1"})
        session.runner().execute(line, out, error);
    auto refill = [&] {
        while (world.count("android_easy") < 100) {
            tr::Entity* a = world.create("android_easy", 0, 88);
            a->setRoadPosition(world.random().upTo(0.95));
        }
    };
    refill();
    tr::InputFrame in;
    in.pointerX = 137;
    in.pointerY = 40;
    for (auto _ : state) {
        world.setInput(in);
        world.step();
        refill();
    }
}

BENCHMARK(BM_BusyFrameAids)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
