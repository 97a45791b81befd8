// Any bytes as a saved game: the reader must refuse them or put back a game it can write out
// again, never crash, and never leave the game half loaded. Each input is tried as it stands
// and, sealed with a valid header, as a body, so the fuzzer gets past the checksum.
#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/save/snapshot_format.h"
#include "tests/support/temp_folder.h"

namespace {

tr::HeadlessSession& session() {
    static std::unique_ptr<tr::HeadlessSession> s = [] {
        tr::HeadlessOptions o;
        // One folder per process: runs side by side must not share a profile.
        static const testing_support::TempDir dir;
        o.dataDir = dir.path();
        auto made = std::make_unique<tr::HeadlessSession>(o, game::registerGame, "rm_easy2");
        for (int i = 0; i < 60; ++i) made->world().step();
        return made;
    }();
    return *s;
}

void tryBytes(tr::World& world, const std::string& baseline, const std::string& bytes) {
    tr::SnapshotProblem p = tr::restoreSnapshot(world, bytes);
    const std::string now = tr::encodeSnapshot(world);
    if (p != tr::SnapshotProblem::None) {
        // Refused: not one thing may have changed.
        if (now != baseline) __builtin_trap();
        return;
    }
    // Put back: what it holds writes out and reads back as itself.
    if (tr::restoreSnapshot(world, now) != tr::SnapshotProblem::None) __builtin_trap();
    if (tr::encodeSnapshot(world) != now) __builtin_trap();
    world.step();
    if (tr::restoreSnapshot(world, baseline) != tr::SnapshotProblem::None) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::World& world = session().world();
    static const std::string baseline = tr::encodeSnapshot(world);
    const std::string input(reinterpret_cast<const char*>(data), size);
    tryBytes(world, baseline, input);
    std::string sealed = baseline.substr(0, tr::kSnapshotHeaderBytes) + input;
    tr::sealSnapshot(sealed);
    tryBytes(world, baseline, sealed);
    return 0;
}
