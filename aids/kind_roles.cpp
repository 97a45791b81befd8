/*
 * Fills a table with one role per kind id by resolving known names in the world's kind registry.
 * Later marks overwrite earlier ones, so the order of the steps decides the role of a kind that is
 * named twice.
 */
#include "aids/kind_roles.h"

#include "common/kind_names.h"
#include "profile/toast_stack.h"
#include "runtime/world/world.h"
#include "turrets/build_controls.h"
#include "turrets/turret_kinds.h"

namespace aids {

void KindRoles::build(const tr::World& world) {
    const tr::KindRegistry& kinds = world.kinds();
    // Resets the whole table, so building again leaves no role from an earlier set of kinds.
    roles_.assign(static_cast<size_t>(kinds.count()), Role::None);
    auto mark = [&](const char* name, Role r) {
        tr::Selector s = kinds.resolve(name);
        // A negative id must not get through: cast to size_t it would index far outside the table.
        if (s.kind >= 0) roles_[static_cast<size_t>(s.kind)] = r;
    };
    for (const auto& b : game::kBuildButtons) mark(b.kind, Role::BuildButton);
    for (const auto& b : game::kShopButtons) mark(b.kind, Role::ShopButton);
    for (const auto& t : game::kTurretKinds) mark(t.kind, Role::Turret);
    mark(game::kind_name::kUpgrade, Role::Upgrade);
    mark(game::kind_name::kSell, Role::Sell);
    mark(game::kind_name::kNextWave, Role::NextWave);
    const tr::Selector toasts = kinds.resolve(game::toast_stack::kFamily);
    // The toasts are a family, so each kind is tested against it; an invalid selector ends the
    // loop at once.
    for (tr::KindId k = 0; toasts.valid() && k < kinds.count(); ++k)
        if (kinds.matches(k, toasts)) roles_[static_cast<size_t>(k)] = Role::LightPanel;
    mark("save", Role::Save);
    mark("load", Role::Load);
}

}  // namespace aids
