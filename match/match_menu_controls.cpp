#include "match/match_menu.h"
#include "runtime/save/snapshot.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// What the player is told when the saved game cannot be put back.
const char* loadProblemText(tr::SnapshotProblem p) {
    switch (p) {
        case tr::SnapshotProblem::None:
            return nullptr;
        case tr::SnapshotProblem::Missing:
            return "No saved game.";
        case tr::SnapshotProblem::Unreadable:
            return "The saved game could not be read.";
        case tr::SnapshotProblem::Empty:
            return "The saved game is empty.";
        case tr::SnapshotProblem::Damaged:
            return "The saved game is damaged.";
        case tr::SnapshotProblem::NewerFormat:
            return "The saved game is from a newer version of the game.";
        case tr::SnapshotProblem::Mismatch:
            return "The saved game is from another version of the game.";
    }
    return "The saved game could not be loaded.";
}

void saveGame(tr::World& w) {
    // A save that did not reach the disk is not reported as done; the old file is still there.
    bool ok = tr::saveSnapshot(w, kSnapshotFile);
    w.dialogs().message(ok ? "Game Saved" : "The game could not be saved.");
}

void loadGame(tr::World& w) {
    if (const char* problem = loadProblemText(tr::loadSnapshot(w, kSnapshotFile)))
        w.dialogs().message(problem);
}

}  // namespace

void MatchMenuControl::onCreate() {
    animationRate = 0;
    hovered = 0;
}

void runMatchMenuAction(tr::World& world, MatchMenuAction action) {
    switch (action) {
        case MatchMenuAction::Pause:
            world.dialogs().message("Game Paused");
            break;
        // The whole game is saved or put back once this frame has ended, so that the loaded
        // game goes on from the start of a frame, as the saved one did.
        case MatchMenuAction::Save:
            world.afterFrame(saveGame);
            break;
        case MatchMenuAction::Load:
            world.afterFrame(loadGame);
            break;
        case MatchMenuAction::Count:
            break;
    }
}

void MatchMenuControl::onLeftRelease() {
    runMatchMenuAction(world(), kind_.action);
}

void MatchMenuControl::onDraw(tr::Draw& d) {
    frame = hovered == 1 ? 1 : 0;
    drawSelf(d);
    if (hovered != 1 || !kind_.caption) return;
    d.setColor(tr::colors::white);
    d.setAlpha(1);
    d.setFont("fnt_smalltext");
    d.setHalign(tr::HAlign::Left);
    d.text(x() + kind_.captionDX, y() + 10, kind_.caption);
}

}  // namespace game
