#include "match/wave_rules.h"

#include <algorithm>
#include <cmath>

namespace game::waves {

double waveSize(double wave, double factor, double cap) {
    return std::min(3 + std::floor(wave * factor), cap);
}

void advance(WaveCounters& c, const AdvanceRule& rule) {
    c.hax += rule.haxIncrement;
    c.wave += 1;
    if (rule.countsTowardWaveach) c.waveach += 1;
    c.wave_time = 0;
    c.wave_enemies = waveSize(c.wave, rule.sizeFactor, rule.sizeCap);
    c.ee = c.wave_enemies;
}

ClockTick tickClock(WaveCounters& c, double period, const AdvanceRule& timed) {
    ClockTick tick;
    if (c.wave_time == period) {
        advance(c, timed);
        tick.advanced = true;
    }
    if (c.wave_time < period) c.wave_time += 1;
    // The k-th android of a wave comes when wave_time reaches 15 k.
    if (c.wave_enemies > 0 &&
        c.wave_time == (c.ee - c.wave_enemies) * kSpawnSpacing + kSpawnSpacing) {
        c.wave_enemies -= 1;
        tick.spawnAndroid = true;
    }
    return tick;
}

double countdownSeconds(double period, double wave_time) {
    return std::floor((period - wave_time) / 60);
}

}  // namespace game::waves
