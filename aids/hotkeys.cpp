#include "aids/hotkeys.h"

#include "aids/aid_keys.h"
#include "common/kind_names.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"
#include "turrets/build_controls.h"
#include "turrets/turret.h"
#include "turrets/upgrade_sell.h"

namespace aids {

namespace {

tr::Entity* firstOfKind(tr::World& w, const char* kind) {
    tr::Selector s = w.kinds().resolve(kind);
    return s.valid() ? w.first(s) : nullptr;
}

// As the left press or release on the button would buy: the preview comes at the button and
// follows the pointer from this frame's update.
void pressBuildButton(tr::World& w, const game::BuildButtonKind& row) {
    auto* button = dynamic_cast<game::BuildButton*>(firstOfKind(w, row.kind));
    if (!button) return;
    w.run(*button, [&] { game::buildTurret(*button, row.turret->kind, button->price, true); });
}

// A left release on the control, which does its own checks (shown, a turret selected, gold).
void releaseOn(tr::World& w, const char* kind) {
    if (tr::Entity* control = firstOfKind(w, kind))
        w.run(*control, [control] { control->onLeftRelease(); });
}

// Escape: the previews go as a right release on them would take them; without one, the
// selection is dropped as a right press drops it.
void cancel(tr::World& w) {
    bool cancelled = false;
    tr::Selector turrets = w.kinds().resolve(game::family::kTurrets);
    w.forEach(turrets, [&](tr::Entity& e) {
        auto* t = dynamic_cast<game::Turret*>(&e);
        if (!t || t->active != 0) return;
        w.run(*t, [t] { t->onRightRelease(); });
        cancelled = true;
    });
    if (cancelled) return;
    game::MatchController* c = game::matchController(w);
    if (!c) return;
    c->selection = {};
    w.forEach(turrets, [](tr::Entity& e) {
        if (auto* t = dynamic_cast<game::Turret*>(&e)) t->selected = 0;
    });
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
    pressBuildButton(w, game::kBuildButtons[next]);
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
        if (in.keyPressed(keys::build(i))) pressBuildButton(world, game::kBuildButtons[i]);
    if (in.keyPressed(keys::kUpgrade)) releaseOn(world, game::kind_name::kUpgrade);
    if (in.keyPressed(keys::kSell)) releaseOn(world, game::kind_name::kSell);
    if (in.keyPressed(keys::kCancel)) cancel(world);
    if (in.keyPressed(keys::kTargeting)) cycleTargeting(world);
    if (in.keyPressed(keys::kPause)) releaseOn(world, "pause");
    if (in.keyPressed(keys::kNextBuild)) cycleBuild(world, 1);
    if (in.keyPressed(keys::kPreviousBuild)) cycleBuild(world, -1);
}

}  // namespace aids
