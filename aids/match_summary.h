#pragma once
// The match just ended: back on the title screen after a game over or a return to the menu,
// a short summary of that match (difficulty, wave reached, kills, and each record it raised)
// shows until the player presses a button or a key. It watches the game from beside it and
// changes nothing: the restart is the game's own.
#include <optional>
#include <string>
#include <vector>

#include "runtime/frame_hooks.h"

namespace aids {

struct MatchOutcome {
    std::string difficulty;  // "Easy" ... "Extreme"
    double wave = 0;
    double kills = 0;
    std::vector<std::string> newBests;  // one line per record the match raised
};

class MatchSummary final : public tr::FrameHooks {
  public:
    // The summary on show, if any.
    const std::optional<MatchOutcome>& shown() const { return shown_; }

    void beforeFrame(tr::World& world, tr::InputFrame& in) override;  // a press dismisses it
    void afterFrame(tr::World& world) override;                       // follows the match
    void drawOver(tr::World& world, tr::Draw& d) override;            // on the title screen

  private:
    void follow(tr::World& world);

    bool inMatch_ = false;
    std::string matchScreen_;
    std::vector<double> recordsAtStart_;
    MatchOutcome last_;
    std::optional<MatchOutcome> shown_;
};

}  // namespace aids
