/*
 * Finds what the pointer rests on and draws at most one tooltip for it per frame. Build and shop
 * buttons are tried first, then the selected turret's upgrade and sell buttons, then placed
 * turrets, and the first match ends the search. The button selectors are looked up once in
 * resolveNames and matched to the game's tables by index. The text comes from line builders that
 * work on figures taken from the turret's kind and current stats.
 */
#include "aids/tooltips.h"

#include "aids/aid_keys.h"
#include "aids/pointing.h"
#include "aids/targeting_control.h"
#include "aids/turret_figures.h"
#include "match_state/match_controller.h"
#include "runtime/number_text.h"
#include "runtime/world/world.h"
#include "turrets/actions.h"
#include "turrets/build_controls.h"
#include "turrets/turret.h"
#include "turrets/turret_rules.h"
#include "turrets/upgrade_sell.h"

namespace aids {

namespace {

// Build bar tooltips stand above the buttons' price captions.
constexpr double kAboveBuildBar = 366;
constexpr double kRangeAlpha = 0.5;

std::string whole(double v) {
    return tr::wholeNumberText(v);
}

std::string price(double v) {
    return game::dollarText(whole(v));
}

// The hasBox test comes first because an entity may have no box to ask for.
bool pointsAtEntity(tr::World& w, const tr::Entity& e) {
    return e.hasBox() && pointsAt(w, e.box());
}

void appendFigures(std::vector<PanelLine>& lines, const TurretFigures& f) {
    for (std::string& l : figureLines(f)) lines.push_back({std::move(l)});
}

// The build control under the pointer, with its row, or nothing.
bool drawBuildTooltip(tr::World& w, tr::Draw& d, double money,
                      const std::vector<tr::Selector>& build, const std::vector<tr::Selector>& shop,
                      const tr::Box* keepClear) {
    // build[i] belongs to row i only because resolveNames fills the list in table order; the same
    // index also picks the hotkey. A kind that did not resolve, or has no button in the world now,
    // is passed over.
    for (size_t i = 0; i < game::kBuildButtons.size(); ++i) {
        const game::BuildButtonKind& row = game::kBuildButtons[i];
        const tr::Selector s = build[i];
        auto* b = s.valid() ? dynamic_cast<game::BuildButton*>(w.first(s)) : nullptr;
        if (!b || !pointsAtEntity(w, *b)) continue;
        const game::TurretKind* kind = row.turret;
        drawPanelAbove(d, b->box().centerX(), kAboveBuildBar,
                       buildTooltip(*kind, b->price, money, tr::toString(keys::build(i))),
                       keepClear);
        return true;
    }
    for (size_t i = 0; i < game::kShopButtons.size(); ++i) {
        const game::ShopButtonKind& row = game::kShopButtons[i];
        const tr::Selector s = shop[i];
        auto* b = s.valid() ? dynamic_cast<game::ShopButton*>(w.first(s)) : nullptr;
        if (!b || !pointsAtEntity(w, *b)) continue;
        const game::TurretKind* kind = row.turret;
        // Above the shop's price captions.
        drawPanelAbove(d, b->box().centerX(), b->box().top - 64,
                       buildTooltip(*kind, b->price, money, ""), keepClear);
        return true;
    }
    return false;
}

// Returns true only if it drew; a turret whose active is 0 counts as a preview.
bool drawTurretTooltip(tr::World& w, tr::Draw& d, tr::Selector turrets, const tr::Box* keepClear) {
    // Not while a preview is out: it is the one under the pointer.
    game::Turret* hovered = nullptr;
    bool preview = false;
    // The walk goes on after a hit, since a preview met later must still suppress the tooltip.
    // Where turrets overlap, the first one visited wins.
    w.forEach(turrets, [&](tr::Entity& e) {
        auto* t = dynamic_cast<game::Turret*>(&e);
        if (!t) return;
        if (t->active == 0) preview = true;
        if (!hovered && t->active != 0 && pointsAtEntity(w, *t)) hovered = t;
    });
    if (!hovered || preview) return false;
    // The range circle is drawn before the panel so that the panel's text lies over it.
    d.setColor(tr::colors::white);
    d.setAlpha(kRangeAlpha);
    d.circle(hovered->x(), hovered->y(), hovered->stats.range);
    const std::vector<PanelLine> lines = turretTooltip(*hovered);
    // Beside the turret, on the side with more room.
    const double half = hovered->box().right - hovered->x() + 8;
    const double x = hovered->x() < tr::kScreenWidth / 2.0
                         ? hovered->x() + half
                         : hovered->x() - half - panelSize(lines).w;
    drawPanel(d, x, hovered->y() - 20, lines, keepClear);
    return true;
}

bool drawControlTooltip(tr::World& w, tr::Draw& d, game::Turret* t, tr::Selector upgrade,
                        tr::Selector sell, const tr::Box* keepClear) {
    // Without a selected turret there is nothing to price, so both controls stay unexplained.
    if (!t) return false;
    for (const bool upgrades : {true, false}) {
        const tr::Selector s = upgrades ? upgrade : sell;
        tr::Entity* control = s.valid() ? w.first(s) : nullptr;
        // A control can exist while hidden, and then it must not answer to the pointer.
        if (!control || !control->visible || !pointsAtEntity(w, *control)) continue;
        std::vector<PanelLine> lines;
        if (upgrades) {
            const std::vector<std::string> changes = upgradeChangeLines(t->turretKind(), t->stats);
            if (changes.empty()) {
                lines.push_back({"Top level", tr::colors::yellow});
            } else {
                // upgradeCost is dereferenced unchecked. That relies on it having a value below
                // the top level, the only case in which there are changes to list.
                lines.push_back({"Upgrade for " + price(*game::upgradeCost(*t)) + " (key U)",
                                 tr::colors::yellow});
                for (const std::string& c : changes) lines.push_back({c});
            }
        } else {
            lines.push_back(
                {"Sell for " + price(game::sellValue(*t)) + " (key S)", tr::colors::yellow});
        }
        // Above the captions over the two buttons.
        drawPanelAbove(d, control->x(), control->box().top - 42, lines, keepClear);
        return true;
    }
    return false;
}

}  // namespace

std::vector<PanelLine> buildTooltip(const game::TurretKind& kind, double cost, double money,
                                    const std::string& key) {
    // Nothing is built yet, so the figures are those of the kind's starting stats.
    const TurretFigures f = figuresOf(kind, kind.start);
    std::vector<PanelLine> lines = {{f.name, tr::colors::yellow}};
    lines.push_back({price(cost) + (key.empty() ? "" : "   key " + key)});
    appendFigures(lines, f);
    // With 70 in hand and a cost of 100 the line asks for 30 more; with exactly 100 it is left
    // out.
    if (money < cost) lines.push_back({"Needs " + price(cost - money) + " more", tr::colors::red});
    return lines;
}

std::vector<PanelLine> turretTooltip(const game::Turret& t) {
    const TurretFigures f = figuresOf(t.turretKind(), t.stats);
    std::vector<PanelLine> lines = {{f.name + ", level " + whole(f.level), tr::colors::yellow}};
    appendFigures(lines, f);
    lines.push_back({std::string("Aims at: ") + targetChoiceText(t.targeting.c_str())});
    const std::vector<std::string> changes = upgradeChangeLines(t.turretKind(), t.stats);
    // An empty list stands for the top level here, and the cost below is read only when it is not
    // empty.
    if (changes.empty()) {
        lines.push_back({"Top level", tr::colors::yellow});
    } else {
        lines.push_back({"Upgrade " + price(*game::upgradeCost(t)) + ":", tr::colors::yellow});
        for (const std::string& c : changes) lines.push_back({"  " + c});
    }
    lines.push_back({"Sell " + price(game::sellValue(t))});
    return lines;
}

void Tooltips::resolveNames(tr::World& world) {
    const tr::KindRegistry& kinds = world.kinds();
    // Emptied first so that resolving again does not append a second set and shift the indexes
    // away from the tables.
    build_.clear();
    shop_.clear();
    for (const auto& row : game::kBuildButtons) build_.push_back(kinds.resolve(row.kind));
    for (const auto& row : game::kShopButtons) shop_.push_back(kinds.resolve(row.kind));
    shopArea_.resolve(world);
}

void Tooltips::drawOver(tr::World& world, tr::Draw& d) {
    const game::MatchController* c = game::matchController(world, names_);
    // Leaves before any search when there is no match controller or the player is not pointing.
    if (!c || !pointing(world)) return;
    const std::optional<tr::Box> shop = shopArea_.find(world);
    // Points into the local `shop`, so it is good only during this call; null means there is no
    // open shop to avoid.
    const tr::Box* keepClear = shop ? &*shop : nullptr;
    if (drawBuildTooltip(world, d, c->money, build_, shop_, keepClear)) return;
    if (drawControlTooltip(world, d, game::selectedTurret(world, names_), names_.upgrade,
                           names_.sell, keepClear))
        return;
    drawTurretTooltip(world, d, names_.turrets, keepClear);
}

}  // namespace aids
