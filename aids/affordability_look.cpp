#include "aids/affordability_look.h"

#include <limits>

#include "aids/look_styles.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"
#include "turrets/build_controls.h"
#include "turrets/upgrade_sell.h"

namespace aids {

double priceOf(const tr::Entity& control) {
    if (auto* b = dynamic_cast<const game::BuildButton*>(&control)) return b->price;
    if (auto* b = dynamic_cast<const game::ShopButton*>(&control)) return b->price;
    if (auto* u = dynamic_cast<const game::UpgradeButton*>(&control)) {
        if (!u->visible) return -1;
        // At the top level there is nothing left to buy: it looks as out of reach.
        const double* cost = std::get_if<double>(&u->price);
        return cost ? *cost : std::numeric_limits<double>::infinity();
    }
    return -1;
}

void AffordabilityLook::afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                                        std::size_t first) {
    const Role role = roles_.of(world, e.kind());
    if (role != Role::BuildButton && role != Role::ShopButton && role != Role::Upgrade) return;
    const game::MatchController* c = controller_.find(world);
    const double price = priceOf(e);
    if (c && price >= 0 && c->money < price && e.hasBox()) dimLook(ops, first, e.box());
}

}  // namespace aids
