/*
 * Keeps the wave arithmetic: tickClock moves the counters, calls advance when the period is full,
 * and returns flags for its caller to act on.
 */
#include "match/wave_rules.h"

#include <algorithm>
#include <cmath>

namespace game::waves {

double waveSize(double wave, double factor, double cap) {
    return std::min(3 + std::floor(wave * factor), cap);
}

void advance(WaveCounters& c, const AdvanceRule& rule) {
    c.hitPointBase += rule.hitPointBaseIncrement;
    c.wave += 1;
    if (rule.countsTowardWavesReached) c.wavesReached += 1;
    c.waveClock = 0;
    // Uses the wave number just raised: easy's wave 12 gives min(3 + 3, 15) = 6.
    c.androidsToCome = waveSize(c.wave, rule.sizeFactor, rule.sizeCap);
    c.currentWaveSize = c.androidsToCome;
}

ClockTick tickClock(WaveCounters& c, double period, const AdvanceRule& timed) {
    ClockTick tick;
    // An advance resets the clock to 0 and the step below makes it 1, so a period lasts exactly
    // `period` ticks.
    if (c.waveClock == period) {
        advance(c, timed);
        tick.advanced = true;
    }
    if (c.waveClock < period) c.waveClock += 1;
    // The k-th android of a wave comes when waveClock reaches 15 k.
    if (c.androidsToCome > 0 &&
        c.waveClock == (c.currentWaveSize - c.androidsToCome) * kSpawnSpacing + kSpawnSpacing) {
        c.androidsToCome -= 1;
        tick.spawnAndroid = true;
    }
    return tick;
}

double countdownSeconds(double period, double waveClock) {
    return std::floor((period - waveClock) / 60);
}

}  // namespace game::waves
