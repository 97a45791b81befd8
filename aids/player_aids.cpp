/*
 * Builds one object per aid and hands its ownership to the world, which from then on reaches them
 * through its frame hooks; nothing here keeps a pointer to them.
 */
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

// Several of the aids keep `names` as a reference and read it on later frames, so the caller's
// object has to outlive the hooks given to the world here.
void installPlayerAids(tr::World& world, const game::GameNames& names) {
    // The controls that catch presses come before the keys, and the tooltips last, over all.
    world.addHooks(std::make_unique<SpeedControl>(names));
    world.addHooks(std::make_unique<TargetingControl>(names));
    world.addHooks(std::make_unique<Hotkeys>());
    world.addHooks(std::make_unique<AffordabilityLook>(names));
    world.addHooks(std::make_unique<NextWaveInfo>(names));
    world.addHooks(std::make_unique<Readability>());
    world.addHooks(std::make_unique<Tooltips>(names));
    world.addHooks(std::make_unique<ControlTips>());
    world.addHooks(std::make_unique<GameOverBanner>(names));
    world.addHooks(std::make_unique<LoadNotice>());
    world.addHooks(std::make_unique<MatchSummary>(names));
}

}  // namespace aids
