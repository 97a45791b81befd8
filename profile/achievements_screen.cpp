/*
 * Lays out and draws the achievements and statistics screen from fixed tables, and opens and
 * closes it. Opening creates a controller and two panels; the controller redraws all text, stars
 * and numbers from the globals in each draw, so a changed mirror shows at once without any copy
 * being kept here. Holding a touch on either panel destroys all three kinds and clears the popup
 * value. The tables refer to mirrors by name, so those names have to match the ones the profile
 * code fills.
 */
#include "profile/achievements_screen.h"

#include <span>
#include <string>

#include "common/drawn_sprites.h"
#include "common/game_wide_values.h"
#include "common/layers.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"

namespace game::profile {

namespace {

// Registering, creating and closing all go through these three names, so closing finds exactly the
// kinds that opening made.
constexpr const char* kController = "objAchievementsController";
constexpr const char* kAchievementsPanel = "objAchievements";
constexpr const char* kStatisticsPanel = "objStatistics";

// One row of the achievement block; text and star are both placed from textY, so moving a row
// takes one change.
struct AchievementLine {
    double textY;  // from the view's top; the star sits one pixel higher
    const char* text;
    const char* mirror;
};

// Two groups: what every difficulty can earn, then what only medium and above can.
constexpr AchievementLine kAllDifficulties[] = {
    {75, "Destroy an elite enemy", "Ach1"},
    {100, "Destroy a large tank", "Ach2"},
    {125, "Reach wave 60 on easy", "Ach3"},
    {150, "Reach wave 50 on medium", "Ach4"},
    {175, "Reach wave 40 on hard", "Ach5"},
    {200, "Reach wave 30 on extreme", "Ach6"},
    {225, "Reach wave 35 without upgrading turrets", "Ach11"},
};
// The first row is at 275 to leave room for this group's heading, which is drawn at 260; the rows
// then go on in steps of 25.
constexpr AchievementLine kMediumAndAbove[] = {
    {275, "Aquire 5000 unspent gold in one match", "Ach7"},
    {300, "Reach wave 30 using only blue turrets", "Ach8"},
    {325, "Reach wave 30 using only red turrets", "Ach9"},
    {350, "Reach wave 30 using only green turrets", "Ach10"},
};
// The stars go in the order of the achievements' numbers.
constexpr const AchievementLine* kStarOrder[] = {
    &kAllDifficulties[0], &kAllDifficulties[1], &kAllDifficulties[2], &kAllDifficulties[3],
    &kAllDifficulties[4], &kAllDifficulties[5], &kMediumAndAbove[0],  &kMediumAndAbove[1],
    &kMediumAndAbove[2],  &kMediumAndAbove[3],  &kAllDifficulties[6],
};

// A null mirror changes both the font and whether a number is drawn.
struct StatisticLine {
    double y;
    const char* text;
    const char* mirror;  // nullptr: a heading
};

// Rows are 25 apart, headings included: 60 for the first, 335 for the twelfth. These y values are
// screen positions, with no view added.
constexpr StatisticLine kStatistics[] = {
    {60, "Highest Wave", nullptr},           {85, "Easy", "highwaveeasy"},
    {110, "Medium", "highwavemedium"},       {135, "Hard", "highwavehard"},
    {160, "Extreme", "highwaveextreme"},     {185, "Total Money", nullptr},
    {210, "In one round", "goldinonematch"}, {235, "All time", "totalgold"},
    {260, "Enemies Killed", nullptr},        {285, "Android", "soldierkilled"},
    {310, "Elite", "elitekilled"},           {335, "Large Tank", "bosskilled"},
};

constexpr double kTextX = 180, kStarX = 580;
constexpr double kStatTextX = 10, kStatValueX = 110;

// Sets no font or colour of its own: the caller has to choose them first.
void drawLines(tr::Draw& d, ViewOrigin view, std::span<const AchievementLine> lines) {
    for (const AchievementLine& l : lines) d.text(view.left + kTextX, view.top + l.textY, l.text);
}

}  // namespace

void drawAchievementsScreen(tr::Draw& d, const tr::Globals& g, ViewOrigin view, double frame) {
    const DrawnSprites& looks = game::drawnSprites();
    // Colour and alignment are set once and hold for all the text below; only the font changes
    // between headings and rows.
    d.setColor(tr::colors::black);
    d.setHalign(tr::HAlign::Left);
    d.setFont("fnt_achpopup3");
    d.text(view.left + 333, view.top + 20, "Achievements");
    d.setFont("fnt_achtext");
    d.text(view.left + kTextX, view.top + 60, "All Difficulties");
    d.setFont("fnt_Achievements");
    drawLines(d, view, kAllDifficulties);
    d.setFont("fnt_achtext");
    d.text(view.left + kTextX, view.top + 260, "Medium and above");
    d.setFont("fnt_Achievements");
    drawLines(d, view, kMediumAndAbove);
    // Any value other than 0 lights the star. With the view at the origin, the "Ach1" row has its
    // text at (180, 75) and its star at (580, 74).
    for (const AchievementLine* l : kStarOrder)
        d.sprite(g.get(l->mirror) == 0 ? looks.starUnlit : looks.starLit, frame, view.left + kStarX,
                 view.top + l->textY - 1);

    // The statistics stand at fixed places whatever the view.
    for (const StatisticLine& s : kStatistics) {
        d.setFont(s.mirror ? "fnt_smalltext" : "fnt_achtext");
        d.text(kStatTextX, s.y, s.text);
        // Headings have to be skipped here, as they have no mirror name to look up.
        if (s.mirror) d.text(kStatValueX, s.y, tr::wholeNumberText(g.get(s.mirror)));
    }
}

void openAchievementsScreen(tr::World& world, ViewOrigin view) {
    world.create(kController, 0, 0);
    world.create(kAchievementsPanel, view.left + 49, view.top + 10);
    world.create(kStatisticsPanel, view.left, view.top + 10);
}

// Goes by kind and not by stored references, so it needs nothing from the opening call and does
// nothing when the screen is not open.
void closeAchievementsScreen(tr::World& world) {
    for (const char* kind : {kController, kAchievementsPanel, kStatisticsPanel})
        world.forEach(kind, [](tr::Entity& e) { e.destroy(); });
}

void AchievementsController::onDraw(tr::Draw& d) {
    drawAchievementsScreen(d, world().globals(), kScreenView, frame);
}

void AchievementsPanel::onLeftHeld() {
    // A touch closes silently; the release that ends it goes on to whatever lies beneath.
    closeAchievementsScreen(world());
    // closeAchievementsScreen leaves this value alone, so it has to be cleared here as well.
    gameWide(world(), GameWide::AchievementPopup) = 0;
}

// The controller has no sprite and gets the text layer, apart from the panels' layer, so that its
// drawing is not mixed in with theirs.
void registerAchievementsScreen(tr::World& world) {
    world.defineKind<AchievementsController>(kController, {.layer = layer::kPopupText});
    world.defineKind<AchievementsPanel>(kAchievementsPanel,
                                        {.sprite = "spr_ach_panel", .layer = layer::kPopup});
    world.defineKind<AchievementsPanel>(kStatisticsPanel,
                                        {.sprite = "spr_stats_panel", .layer = layer::kPopup});
}

}  // namespace game::profile
