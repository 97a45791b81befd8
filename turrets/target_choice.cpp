#include "turrets/target_choice.h"

#include "enemies/enemy.h"
#include "runtime/space/geometry.h"
#include "runtime/world/world.h"

namespace game {

TargetChoice targetChoiceNamed(std::string_view name) {
    for (size_t i = 0; i < kTargetChoiceNames.size(); ++i)
        if (name == kTargetChoiceNames[i]) return static_cast<TargetChoice>(i);
    return TargetChoice::Nearest;
}

const char* targetChoiceName(TargetChoice c) {
    return kTargetChoiceNames[static_cast<size_t>(c)];
}

TargetChoice nextTargetChoice(TargetChoice c) {
    return static_cast<TargetChoice>((static_cast<size_t>(c) + 1) % kTargetChoiceNames.size());
}

namespace {

// How good a target is by the choice: higher is better.
double score(const tr::Entity& e, TargetChoice c) {
    switch (c) {
        case TargetChoice::First:
            return e.roadPosition();
        case TargetChoice::Last:
            return -e.roadPosition();
        case TargetChoice::Strongest:
            if (auto* enemy = dynamic_cast<const Enemy*>(&e)) return enemy->hp;
            return 0;
        case TargetChoice::Nearest:
            break;
    }
    return 0;
}

}  // namespace

tr::Entity* chooseTarget(tr::World& world, tr::Selector enemies, double x, double y, double range,
                         TargetChoice c) {
    tr::Entity* best = nullptr;
    bool bestOnRoad = false;
    double bestScore = 0;
    world.forEach(enemies, [&](tr::Entity& e) {
        const double d = tr::pointDistance(x, y, e.x(), e.y());
        if (d > range) return;
        const bool onRoad = e.road() != tr::kNoRoad;
        // Off the road, "first" and "last" mean nothing: such an enemy is taken by nearness,
        // and only while no enemy in range walks the road.
        const bool byRoad = c == TargetChoice::First || c == TargetChoice::Last;
        const double s = byRoad && !onRoad ? -d : score(e, c);
        bool better = !best;
        if (best && byRoad && onRoad != bestOnRoad)
            better = onRoad;
        else if (best)
            better = s > bestScore;
        if (!better) return;
        best = &e;
        bestOnRoad = onRoad;
        bestScore = s;
    });
    return best;
}

}  // namespace game
