#pragma once
// The player's actions on a battlefield, in one place: buy a preview, place or cancel it,
// select a turret or drop the selection, upgrade or sell the selected turret. The controls, the
// hotkeys and the tests call these rather than one another's handlers. Each action that costs
// gold has a check-only twin that changes nothing, for the looks and the tooltips.
//
// The selection is the controller's `selection`, and each turret's `selected` flag shows it;
// only the functions here write either.
//
// An action creates and removes entities as a handler does: called from outside the frame's
// handlers (a hotkey), it runs inside World::run.
#include <optional>

#include "match_state/match_controller.h"

namespace tr {
class World;
}

namespace game {

class Turret;
class UpgradeButton;
class SellButton;
struct TurretKind;

// --- Buying a preview ---------------------------------------------------------------------

// Whether gold is short of `price` (the dimmed look and the "needs more" line). Off a
// battlefield nothing is short.
bool shortOfGold(const MatchController* match, double price);

// Buys a preview of `kind` for `price`, made at (x, y): it follows the pointer from this
// frame's update. Refused with a marker when gold is short; nothing at all while a turret (the
// last preview, where the last update left it) is under the pointer, so that its own release
// places it. `clearsSelection` drops the selection after a purchase.
void buyPreview(tr::World& world, const TurretKind& kind, double price, double x, double y,
                bool clearsSelection);

// --- The preview --------------------------------------------------------------------------

// Whether a preview stands clear of everything it may not be set down on.
bool canPlace(const Turret& preview);
// Sets the preview down if it can be placed: its flag and sound, and the price paid.
void placePreview(Turret& preview);
// Takes a preview back, with its sound; a placed turret stays.
void cancelPreview(Turret& preview);
// Takes back every preview; whether there was one.
bool cancelPreviews(tr::World& world);

// --- The selection ------------------------------------------------------------------------

// The selected turret of the running match, or nullptr.
Turret* selectedTurret(tr::World& world);
Turret* selectedTurret(tr::World& world, const GameNames& names);
// Makes `turret` the selected one.
void selectTurret(Turret& turret);
// Drops the selection: no turret is selected or looks it.
void clearSelection(tr::World& world);
// Forgets a selected turret that no longer exists (the controller's update does it).
void forgetVanishedSelection(tr::World& world, MatchController& controller);

// --- Upgrade and sell ---------------------------------------------------------------------

// What upgrading `turret` one level costs; nothing at the top level.
std::optional<double> upgradeCost(const Turret& turret);
// The gold selling `turret` pays back.
double sellValue(const Turret& turret);

// What the upgrade button asks now: the price its last update showed, infinite at the top
// level where nothing is left to buy, and nothing while it is hidden.
std::optional<double> upgradeAsked(const UpgradeButton& offer);
// Upgrades the selected turret for the price `offer` shows, if it is shown, the turret is
// below the top level and the gold suffices. Whether it did.
bool upgradeSelected(tr::World& world, const UpgradeButton& offer);
// Sells the selected turret while `offer` is shown. Whether it did.
bool sellSelected(tr::World& world, const SellButton& offer);

}  // namespace game
