#include "aids/player_aids.h"

#include <memory>

#include "aids/affordability_look.h"
#include "aids/control_tips.h"
#include "aids/game_over_banner.h"
#include "aids/hotkeys.h"
#include "aids/load_notice.h"
#include "aids/match_summary.h"
#include "aids/next_wave_info.h"
#include "aids/readability.h"
#include "aids/speed_control.h"
#include "aids/targeting_control.h"
#include "aids/tooltips.h"
#include "runtime/world/world.h"

namespace aids {

void installPlayerAids(tr::World& world) {
    // The controls that catch presses come before the keys, and the tooltips last, over all.
    world.addHooks(std::make_unique<SpeedControl>());
    world.addHooks(std::make_unique<TargetingControl>());
    world.addHooks(std::make_unique<Hotkeys>());
    world.addHooks(std::make_unique<AffordabilityLook>());
    world.addHooks(std::make_unique<NextWaveInfo>());
    world.addHooks(std::make_unique<Readability>());
    world.addHooks(std::make_unique<Tooltips>());
    world.addHooks(std::make_unique<ControlTips>());
    world.addHooks(std::make_unique<GameOverBanner>());
    world.addHooks(std::make_unique<LoadNotice>());
    world.addHooks(std::make_unique<MatchSummary>());
}

}  // namespace aids
