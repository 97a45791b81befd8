#include "aids/match_summary.h"

#include <iterator>

#include "aids/aid_panel.h"
#include "common/screens.h"
#include "match/difficulty.h"
#include "match_state/match_controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/turret_rules.h"

namespace aids {

namespace {

// The profile records a match can raise, and what the summary says when one rose.
struct Best {
    const char* record;
    const char* line;
};
constexpr Best kBests[] = {
    {"highwaveeasy", "New best wave!"},
    {"highwavemedium", "New best wave!"},
    {"highwavehard", "New best wave!"},
    {"highwaveextreme", "New best wave!"},
    {"goldinonematch", "New best gold in a match!"},
    {"soldierkilled", "New best: androids destroyed!"},
    {"elitekilled", "New best: elite enemies destroyed!"},
    {"bosskilled", "New best: large tanks destroyed!"},
};

// This match's kills, by the three counters the match keeps.
constexpr const char* kKillCounters[] = {"soldiercounter", "elitecounter", "bosscounter"};

static_assert(std::size(kBests) == MatchSummary::kRecordCount);
static_assert(std::size(kKillCounters) == MatchSummary::kKillCounterCount);

// The difficulties' names, in the order of their enum.
constexpr const char* kDifficultyNames[] = {"Easy", "Medium", "Hard", "Extreme"};
static_assert(std::size(kDifficultyNames) == static_cast<size_t>(game::Difficulty::Extreme) + 1);

// Where the summary stands on the title screen: on the right, between the toggles and the
// lower buttons, clear of the logo and of the menu in the middle.
constexpr double kPanelRight = 792, kPanelTop = 150;

// Presses in the summary's first second do not put it away: Space hammered at the end of the
// battle, or a button held through the restart, must not take it before it can be read.
constexpr long kReadingFrames = 60;

}  // namespace

void MatchSummary::readRecords(const tr::Globals& g, Records& out) const {
    for (size_t i = 0; i < kRecordCount; ++i) out[i] = g.at(records_[i]);
}

MatchOutcome MatchSummary::outcome() const {
    MatchOutcome o = last_;
    o.difficulty = kDifficultyNames[difficulty_];
    for (size_t i = 0; i < kRecordCount; ++i)
        if (recordsNow_[i] > recordsAtStart_[i]) o.newBests.push_back(kBests[i].line);
    return o;
}

void MatchSummary::resolveNames(tr::World& world) {
    const tr::Globals& g = world.globals();
    for (size_t i = 0; i < kRecordCount; ++i) records_[i] = g.slot(kBests[i].record);
    for (size_t i = 0; i < kKillCounterCount; ++i) killCounters_[i] = g.slot(kKillCounters[i]);
}

void MatchSummary::follow(tr::World& world) {
    const std::string& screen = world.screenName();
    const game::DifficultyRow* row = game::difficultyOfScreen(screen);
    if (row) {
        const tr::Globals& g = world.globals();
        if (!inMatch_ || screen != matchScreen_) {
            inMatch_ = true;
            matchScreen_ = screen;
            readRecords(g, recordsAtStart_);
            shown_.reset();
        }
        difficulty_ = static_cast<size_t>(row->difficulty);
        if (const game::MatchController* c = game::matchController(world, names_))
            last_.wave = c->wave;
        last_.kills = 0;
        for (tr::Globals::Slot k : killCounters_) last_.kills += g.at(k);
        readRecords(g, recordsNow_);
        return;
    }
    if (!inMatch_) return;
    inMatch_ = false;
    if (screen == game::kTitleScreen) {
        shown_ = outcome();
        shownFrame_ = world.frameCount();
    }
}

void MatchSummary::beforeFrame(tr::World& world, tr::InputFrame& in) {
    follow(world);
    // A fresh button or key press puts it away; the press still does what it does on the title.
    if (shown_ && world.frameCount() - shownFrame_ >= kReadingFrames &&
        (in.leftPressed || in.rightPressed || in.keysPressed.any()))
        shown_.reset();
}

void MatchSummary::afterFrame(tr::World& world) {
    follow(world);
}

void MatchSummary::drawOver(tr::World& world, tr::Draw& d) {
    follow(world);  // up from the title's first frame, which the restart opens mid-frame
    if (!shown_ || world.screenName() != game::kTitleScreen) return;
    const MatchOutcome& o = *shown_;
    std::vector<PanelLine> lines = {
        {"Last match: " + o.difficulty, tr::colors::yellow},
        {"Wave reached: " + tr::wholeNumberText(o.wave)},
        {"Enemies destroyed: " + tr::wholeNumberText(o.kills)},
    };
    for (const std::string& b : o.newBests) lines.push_back({b, tr::colors::yellow});
    lines.push_back({"Press any key or button"});
    drawPanel(d, kPanelRight - panelSize(lines).w, kPanelTop, lines);
}

}  // namespace aids
