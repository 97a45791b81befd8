/*
 * Drives the menu buttons from a constant table: each entity keeps a reference to its row, and its
 * event handlers call the row's action if there is one. The actions talk to each other through two
 * global flags, `arcadeselected` and `achievepopup`. Every button with a shown rule reads them
 * again in its update, so opening or closing a menu means only writing a flag. A hidden button
 * still gets its events, so an action that must not run while hidden has to test `visible` itself.
 */
#include "frontend/menu_button.h"

#include "common/kind_per_row.h"
#include "common/layers.h"
#include "common/table_order.h"
#include "frontend/difficulty_choice.h"
#include "match/game_scripts.h"
#include "profile/achievements_screen.h"
#include "runtime/world/world.h"

namespace game {

namespace {

void click(MenuButton& b) {
    b.world().audio().play("snd_button1");
}

// Returns the stored value itself, so an assignment through it changes the global.
double& flag(MenuButton& b, const char* name) {
    return b.world().globals()[name];
}

void showPressed(MenuButton& b) {
    b.frame = 1;
}

void pressAchievements(MenuButton& b) {
    // The advert goes out on every press, even while the button is hidden.
    raiseLaunchAdvert(b.world());
    b.frame = 1;
}

void pressMoreGames(MenuButton& b) {
    raiseLaunchAdvert(b.world());
}

void toggleDifficultyMenu(MenuButton& b) {
    // Acts hidden too: over the achievements screen it opens the difficulty menu on top.
    b.frame = 0;
    click(b);
    double& open = flag(b, "arcadeselected");
    // Any non-zero value counts as open and becomes 0; only 0 becomes 1.
    open = open != 0 ? 0 : 1;
}

void openBattlefield(MenuButton& b) {
    // Easy stands on the same spot as Campaign, so without this test a release in the main menu
    // could start a match.
    if (!b.visible) return;
    b.world().gotoScreen(difficultyRow(b.row().difficulty).screen);
    click(b);
    b.frame = 0;
    // Records the choice in the flags that chosenBattlefield reads, so Start can later find the
    // same screen.
    chooseDifficulty(b.world().globals(), b.row().difficulty);
    flag(b, "waveach") = 0;
}

void comingSoon(MenuButton& b) {
    // Campaign shares its place with Easy, so the message must not appear while the difficulty
    // menu is open.
    if (!b.visible) return;
    click(b);
    b.frame = 0;
    b.world().dialogs().message("Coming Soon!");
    b.frame = 0;
}

void backToMainMenu(MenuButton& b) {
    // Acts hidden too; in the main menu its resets change nothing and only the click is heard.
    b.frame = 0;
    // Both flags must be cleared: the main menu stays hidden while either one is 1.
    flag(b, "achievepopup") = 0;
    flag(b, "arcadeselected") = 0;
    profile::closeAchievementsScreen(b.world());
    click(b);
}

void justClick(MenuButton& b) {
    b.frame = 0;
    click(b);
}

void openAchievements(MenuButton& b) {
    b.frame = 0;
    // Hidden while the screen is open, so it never opens a second copy.
    if (!b.visible) return;
    // Hides this button at its next update, which is what makes the test above refuse a second
    // opening until the flag is cleared.
    flag(b, "achievepopup") = 1;
    profile::openAchievementsScreen(b.world());
    click(b);
}

void resetAchievementsFlag(MenuButton& b) {
    // Every arrival at the title screen shows the main menu.
    flag(b, "achievepopup") = 0;
}

void onlyOnIos(MenuButton& b) {
    // Removes the button at creation on other systems, so the leaderboard cannot be opened from it
    // there.
    if (b.world().device().os() != tr::Os::Ios) b.destroy();
}

void showLeaderboards(MenuButton& b) {
    b.world().leaderboard().show();
}

void startChosenBattlefield(MenuButton& b) {
    // Stops the sound first, even when no battlefield turns out to be chosen.
    b.world().audio().stopAll();
    // With no difficulty chosen the screen stays as it is.
    if (const char* screen = chosenBattlefield(b.world().globals())) b.world().gotoScreen(screen);
}

// clang-format off
constexpr MenuButtonRow kRows[] = {
    {.id = MenuButtonId::Arcade, .kind = "objArcade", .sprite = "spr_btn_arcade",
     .shown = ShownWhen::MainMenu, .pressedLook = true,
     .press = showPressed, .release = toggleDifficultyMenu},
    {.id = MenuButtonId::Easy, .kind = "objEasyBT", .sprite = "spr_btn_easy",
     .shown = ShownWhen::DifficultyMenu, .pressedLook = true,
     .press = showPressed, .release = openBattlefield, .difficulty = Difficulty::Easy},
    {.id = MenuButtonId::Medium, .kind = "objMedium", .sprite = "spr_btn_medium",
     .shown = ShownWhen::DifficultyMenu, .pressedLook = true,
     .press = showPressed, .release = openBattlefield, .difficulty = Difficulty::Medium},
    {.id = MenuButtonId::Hard, .kind = "objHard", .sprite = "spr_btn_hard",
     .shown = ShownWhen::DifficultyMenu, .pressedLook = true,
     .press = showPressed, .release = openBattlefield, .difficulty = Difficulty::Hard},
    {.id = MenuButtonId::Extreme, .kind = "objExtreme", .sprite = "spr_btn_extreme",
     .shown = ShownWhen::DifficultyMenu, .pressedLook = true,
     .press = showPressed, .release = openBattlefield, .difficulty = Difficulty::Extreme},
    {.id = MenuButtonId::Campaign, .kind = "objCampaign", .sprite = "spr_btn_campaign",
     .shown = ShownWhen::MainMenu, .pressedLook = true,
     .press = showPressed, .release = comingSoon},
    {.id = MenuButtonId::Back, .kind = "objBack", .sprite = "spr_btn_back",
     .shown = ShownWhen::AnySubMenu, .pressedLook = true,
     .press = showPressed, .release = backToMainMenu},
    {.id = MenuButtonId::Options, .kind = "objOptions", .sprite = "spr_btn_options",
     .pressedLook = true, .press = showPressed, .release = justClick},
    {.id = MenuButtonId::Achievements, .kind = "objAchievementsBT",
     .sprite = "spr_btn_achievements", .shown = ShownWhen::MainMenu, .pressedLook = true,
     .create = resetAchievementsFlag, .press = pressAchievements, .release = openAchievements},
    {.id = MenuButtonId::MoreGames, .kind = "objMoreGames", .sprite = "spr_btn_moregames",
     .press = pressMoreGames},
    {.id = MenuButtonId::GameCenter, .kind = "objGameCenter", .sprite = "spr_btn_gamecenter",
     .create = onlyOnIos, .release = showLeaderboards},
    {.id = MenuButtonId::Start, .kind = "objStart", .sprite = "spr_btn_start",
     .release = startChosenBattlefield},
};
// clang-format on

static_assert(std::size(kRows) == static_cast<size_t>(MenuButtonId::Count),
              "one row per menu button");
// menuButtonRow indexes by id, so a misplaced row would give a button another one's look and
// actions.
static_assert(rowsFollowEnum(kRows, &MenuButtonRow::id), "rows in the order of MenuButtonId");

// The flags are independent and can both be 1: the difficulty buttons and Back then show, while
// the main menu stays hidden. A flag with any value other than 1 counts as closed.
bool shownBy(ShownWhen rule, const tr::Globals& g) {
    const bool difficulty = g.get("arcadeselected") == 1;
    const bool achievements = g.get("achievepopup") == 1;
    switch (rule) {
        case ShownWhen::MainMenu:
            return !difficulty && !achievements;
        case ShownWhen::DifficultyMenu:
            return difficulty;
        case ShownWhen::AnySubMenu:
            return difficulty || achievements;
        case ShownWhen::Always:
            break;
    }
    return true;
}

}  // namespace

std::span<const MenuButtonRow> menuButtonRows() {
    return kRows;
}

// Count is not a valid id here, as it indexes one past the last row.
const MenuButtonRow& menuButtonRow(MenuButtonId id) {
    return kRows[static_cast<size_t>(id)];
}

void MenuButton::onCreate() {
    // Done before the row's own create action, because that action may destroy the button.
    if (row_.pressedLook) animationRate = 0;
    if (row_.create) row_.create(*this);
}

void MenuButton::onLeftPress() {
    if (row_.press) row_.press(*this);
}

void MenuButton::onLeftRelease() {
    if (row_.release) row_.release(*this);
}

void MenuButton::onPointerLeave() {
    // Undoes the pressed frame when the pointer slides off without a release. Other buttons are
    // skipped so that their running animation is not reset.
    if (row_.pressedLook) frame = 0;
}

void MenuButton::onUpdate() {
    // Rows without a rule skip the write altogether, so a visibility set elsewhere is kept and not
    // forced back to true.
    if (row_.shown != ShownWhen::Always) visible = shownBy(row_.shown, world().globals());
}

void registerMenuButtons(tr::World& world) {
    // Each button refers to its row without copying it, which works because the table is static
    // and outlives the entities.
    defineKindPerRow<MenuButton>(world, kRows, [](const MenuButtonRow& row) {
        return tr::KindSetup{.sprite = row.sprite, .layer = layer::kMenu};
    });
}

}  // namespace game
