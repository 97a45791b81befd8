#include "aids/hotkeys.h"

#include "aids/aid_keys.h"
#include "common/kind_names.h"
#include "match/match_menu.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/build_controls.h"
#include "turrets/turret.h"
#include "turrets/upgrade_sell.h"

namespace aids {

namespace {

tr::Entity* firstOfKind(tr::World& w, const char* kind) {
    tr::Selector s = w.kinds().resolve(kind);
    return s.valid() ? w.first(s) : nullptr;
}

// Each key's action runs as the frame's handlers run theirs (World::run): what it removes is
// gone when it ends.
//
// As the build button would buy, at the button: the preview follows the pointer from this
// frame's update.
void buyAt(tr::World& w, const game::BuildButtonKind& row) {
    auto* button = dynamic_cast<game::BuildButton*>(firstOfKind(w, row.kind));
    if (!button) return;
    w.run([&] { game::buyPreview(w, *row.turret, button->price, button->x(), button->y(), true); });
}

// For the price the upgrade button shows, and only while it is shown.
void upgrade(tr::World& w) {
    if (auto* offer = dynamic_cast<game::UpgradeButton*>(firstOfKind(w, game::kind_name::kUpgrade)))
        w.run([&] { game::upgradeSelected(w, *offer); });
}

// Only while the sell button is shown.
void sell(tr::World& w) {
    if (auto* offer = dynamic_cast<game::SellButton*>(firstOfKind(w, game::kind_name::kSell)))
        w.run([&] { game::sellSelected(w, *offer); });
}

// As a release on the pause control would pause, while there is one.
void pause(tr::World& w) {
    const auto& row = game::kMatchMenuControls[static_cast<size_t>(game::MatchMenuAction::Pause)];
    if (firstOfKind(w, row.kind)) w.run([&] { game::runMatchMenuAction(w, row.action); });
}

// Escape: the previews go, with their sound; without one, the selection is dropped.
void cancel(tr::World& w) {
    bool cancelled = false;
    w.run([&] { cancelled = game::cancelPreviews(w); });
    if (!cancelled) game::clearSelection(w);
}

// Q and E: the kind before or after the one being placed, as its key 1 to 6 would buy it; the
// preview of the one being placed goes first, as Escape takes it. With none being placed, E
// starts at the first kind and Q at the last.
void cycleBuild(tr::World& w, int step) {
    const int count = static_cast<int>(game::kBuildButtons.size());
    int current = -1;
    w.forEach(w.kinds().resolve(game::family::kTurrets), [&](tr::Entity& e) {
        auto* t = dynamic_cast<game::Turret*>(&e);
        if (!t || t->active != 0) return;
        for (int i = 0; i < count; ++i)
            if (e.kindName() == game::kBuildButtons[i].turret->kind) current = i;
    });
    if (current >= 0) cancel(w);
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    buyAt(w, game::kBuildButtons[next]);
}

}  // namespace

void cycleTargeting(tr::World& world) {
    game::Turret* t = game::selectedTurret(world);
    if (!t) return;
    t->targeting =
        game::targetChoiceName(game::nextTargetChoice(game::targetChoiceNamed(t->targeting)));
}

void Hotkeys::beforeFrame(tr::World& world, tr::InputFrame& in) {
    if (in.keysPressed.none() || !game::matchController(world)) return;
    for (size_t i = 0; i < game::kBuildButtons.size(); ++i)
        if (in.keyPressed(keys::build(i))) buyAt(world, game::kBuildButtons[i]);
    if (in.keyPressed(keys::kUpgrade)) upgrade(world);
    if (in.keyPressed(keys::kSell)) sell(world);
    if (in.keyPressed(keys::kCancel)) cancel(world);
    if (in.keyPressed(keys::kTargeting)) cycleTargeting(world);
    if (in.keyPressed(keys::kPause)) pause(world);
    if (in.keyPressed(keys::kNextBuild)) cycleBuild(world, 1);
    if (in.keyPressed(keys::kPreviousBuild)) cycleBuild(world, -1);
}

}  // namespace aids
