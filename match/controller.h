#pragma once
// The match controller of every battlefield: one class, its difficulty's row deciding the
// constants and the order of the work in its update.
#include "match/difficulty.h"
#include "match/wave_rules.h"
#include "match_state/match_controller.h"
#include "runtime/kind.h"

namespace game {

class Controller final : public MatchController {
  public:
    explicit Controller(const DifficultyRow& row = difficultyRow(Difficulty::Easy))
        : MatchController(row.road), row_(&row) {}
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

  private:
    void runStep(UpdateStep step);
    void runWaveClock();
    void clearSelectionOnPress(bool left);
    void gameOver();
    void armRaidTimer(int timer, bool first);
    waves::WaveCounters counters() const;
    void store(const waves::WaveCounters& c);

    const DifficultyRow* row_;
    bool gameOverDone_ = false;
};

// Registers the four controller kinds.
void registerControllerKinds(tr::World& world);

}  // namespace game
