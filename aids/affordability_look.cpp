/*
 * Restyles a control's draw calls right after it is drawn, if the gold falls short of its price.
 * The role table filters by kind id first, so the casts in priceOf run just for the three kinds of
 * buying control. Until resolveNames has filled that table, nothing is dimmed.
 */
#include "aids/affordability_look.h"

#include <optional>

#include "aids/look_styles.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/build_controls.h"
#include "turrets/upgrade_sell.h"

namespace aids {

std::optional<double> priceOf(const tr::Entity& control) {
    if (auto* b = dynamic_cast<const game::BuildButton*>(&control)) return b->price;
    if (auto* b = dynamic_cast<const game::ShopButton*>(&control)) return b->price;
    if (auto* u = dynamic_cast<const game::UpgradeButton*>(&control)) return game::upgradeAsked(*u);
    return std::nullopt;
}

void AffordabilityLook::afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                                        std::size_t first) {
    const Role role = roles_.of(e.kind());
    if (role != Role::BuildButton && role != Role::ShopButton && role != Role::Upgrade) return;
    const game::MatchController* c = game::matchController(world, names_);
    const std::optional<double> price = priceOf(e);
    // A control with no price or no box stays as it was drawn.
    if (price && game::shortOfGold(c, *price) && e.hasBox()) dimLook(ops, first, e.box());
}

}  // namespace aids
