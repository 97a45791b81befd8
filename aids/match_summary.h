#pragma once
// The match just ended: back on the title screen after a game over or a return to the menu,
// a short summary of that match (difficulty, wave reached, kills, and each record it raised)
// shows until the player presses a button or a key, after its first second. It watches the game
// from beside it and changes nothing: the restart is the game's own.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"
#include "runtime/world/globals.h"

namespace aids {

struct MatchOutcome {
    std::string difficulty;  // "Easy" ... "Extreme"
    double wave = 0;
    double kills = 0;
    std::vector<std::string> newBests;  // one line per record the match raised
};

class MatchSummary final : public tr::FrameHooks {
  public:
    explicit MatchSummary(const game::GameNames& names) : names_(names) {}
    // The summary on show, if any.
    const std::optional<MatchOutcome>& shown() const { return shown_; }

    void resolveNames(tr::World& world) override;                     // the records' slots
    void beforeFrame(tr::World& world, tr::InputFrame& in) override;  // a press dismisses it
    void afterFrame(tr::World& world) override;                       // follows the match
    void drawOver(tr::World& world, tr::Draw& d) override;            // on the title screen

    // The profile records a match can raise, and the counters of its kills.
    static constexpr size_t kRecordCount = 8, kKillCounterCount = 3;

  private:
    using Records = std::array<double, kRecordCount>;
    void follow(tr::World& world);
    void readRecords(const tr::Globals& g, Records& out) const;
    // The outcome of the match followed last, as its last frame left it.
    MatchOutcome outcome() const;

    bool inMatch_ = false;
    std::string matchScreen_;
    Records recordsAtStart_{}, recordsNow_{};
    MatchOutcome last_;  // its wave and kills; the rest is built when the match ends
    size_t difficulty_ = 0;
    std::optional<MatchOutcome> shown_;
    long shownFrame_ = 0;  // the world's frame count when it came up
    const game::GameNames& names_;
    // It follows every frame of a match.
    std::array<tr::Globals::Slot, kRecordCount> records_;
    std::array<tr::Globals::Slot, kKillCounterCount> killCounters_;
};

}  // namespace aids
