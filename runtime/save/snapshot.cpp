#include "runtime/save/snapshot.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/world/world.h"

namespace tr {

namespace {

void requireBetweenFrames(const World& world, const char* what) {
    if (!world.inFrame()) return;
    std::fprintf(stderr, "turret-road: a %s was asked for in the middle of a frame\n", what);
    std::abort();
}

SnapshotProblem problemOf(SnapshotFile::Status s) {
    switch (s) {
        case SnapshotFile::Status::Read:
            return SnapshotProblem::None;
        case SnapshotFile::Status::Missing:
            return SnapshotProblem::Missing;
        case SnapshotFile::Status::Unreadable:
            return SnapshotProblem::Unreadable;
        case SnapshotFile::Status::TooLarge:
            return SnapshotProblem::Damaged;
    }
    return SnapshotProblem::Unreadable;
}

}  // namespace

bool saveSnapshot(World& world, const std::string& file) {
    requireBetweenFrames(world, "save");
    const std::string bytes = encodeSnapshot(world);
    // Bytes the reader would refuse (a value past its limits) must not replace a good save:
    // they are read back first, through the same reader and limits a load uses.
    bool ok =
        checkSnapshot(world, bytes) == SnapshotProblem::None && world.snapshots().save(file, bytes);
    if (Journal* j = world.platform().journal) j->snapshot("save", ok);
    return ok;
}

SnapshotProblem loadSnapshot(World& world, const std::string& file) {
    requireBetweenFrames(world, "load");
    SnapshotFile read = world.snapshots().load(file, kMaxSnapshotBytes);
    SnapshotProblem p = problemOf(read.status);
    if (p == SnapshotProblem::None) p = restoreSnapshot(world, read.bytes);
    if (Journal* j = world.platform().journal) j->snapshot("load", p == SnapshotProblem::None);
    if (p == SnapshotProblem::None) world.hooksAfterLoad();
    return p;
}

}  // namespace tr
