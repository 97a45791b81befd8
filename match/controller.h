#pragma once
// The match controller of every battlefield: one class, its difficulty's row deciding the
// constants and the order of the work in its update.
#include <array>

#include "match/difficulty.h"
#include "match/wave_rules.h"
#include "match_state/match_controller.h"
#include "profile/achievement_rules.h"
#include "runtime/world/globals.h"
#include "runtime/world/kind.h"

namespace game {

class Controller final : public MatchController {
  public:
    // The controller of `row`'s difficulty, in the world whose names and game-wide values
    // are these.
    Controller(const DifficultyRow& row, const GameNames& names, const tr::Globals& globals);
    const DifficultyRow& row() const { return *row_; }

    void onCreate() override;               // controller.cpp
    void onTimer(int timer) override;       // controller.cpp: raids and the end of the match
    void onKeyPress(tr::Key key) override;  // controller_update.cpp
    void onUpdate() override;               // controller_update.cpp
    void onEndFrame() override;             // controller.cpp
    void onDraw(tr::Draw& d) override;      // controller_hud.cpp
    // The record, and beside it whether the game-over steps have run (controller.cpp).
    void fields(tr::FieldVisitor& v) override;

    // Starts the next wave with `rule`, as every path does.
    void advanceWave(const waves::AdvanceRule& rule);

    // The profile records a record step may raise.
    static constexpr size_t kRecordCount = 8;

  private:
    // The game-wide values the update reaches every frame, found by name once.
    struct Slots {
        explicit Slots(const tr::Globals& g);
        profile::AchievementSlots achievements;
        // Per record step, in their order: the record and the value it is compared with.
        std::array<tr::Globals::Slot, kRecordCount> records, candidates;
        tr::Globals::Slot nextWaveRequest, waveToPost, goldThisMatch, currentWaveSize, wavesReached,
            lives;
    };

    void runStep(UpdateStep step);
    void runWaveClock();
    void clearSelectionOnPress(bool left);
    void gameOver();
    void armRaidTimer(int timer, bool first);
    waves::WaveCounters counters();
    void store(const waves::WaveCounters& c);

    const DifficultyRow* row_;
    const GameNames& names_;
    // Found when it is made, which a load does too (a loaded controller runs no creation).
    const Slots slots_;
    bool gameOverDone_ = false;
};

// Registers the four controller kinds.
void registerControllerKinds(tr::World& world, const GameNames& names);

}  // namespace game
