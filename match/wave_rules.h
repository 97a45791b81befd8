#pragma once
// The wave arithmetic, free of entities so it can be checked as a table: how an advance changes
// the counters and what one tick of the wave clock does.
namespace game::waves {

// Frames between two androids of one wave.
inline constexpr double kSpawnSpacing = 15;

// The constants one way of starting a wave uses.
struct AdvanceRule {
    double hitPointBaseIncrement = 3;
    double sizeFactor = 0.3;
    double sizeCap = 15;
    bool countsTowardWavesReached = true;
    bool postsToLeaderboard = false;
};

// The counters a wave advance and the wave clock change.
struct WaveCounters {
    double hitPointBase = 0;
    double wave = 0;
    double waveClock = 0;
    double androidsToCome = 0;
    double currentWaveSize = 0;  // game-wide: the size of the current wave when it started
    double wavesReached = 0;     // game-wide: waves reached in this match
};

// Androids in a wave: min(3 + floor(wave x factor), cap).
double waveSize(double wave, double factor, double cap);

// Starts the next wave with the rule's constants.
void advance(WaveCounters& c, const AdvanceRule& rule);

// What one tick of the wave clock did.
struct ClockTick {
    bool advanced = false;  // the period ran out and a timed wave began
    bool spawnAndroid = false;
};

// One tick of the wave clock with period P and the timed rule: the timed advance when the
// period is full, the frame count, and the next android when its turn has come.
ClockTick tickClock(WaveCounters& c, double period, const AdvanceRule& timed);

// Whether a manual start may act: only once every android of the wave has been created.
inline bool manualAdvanceAllowed(const WaveCounters& c) {
    return c.androidsToCome == 0;
}

// The HUD's countdown in seconds: floor((P - waveClock) / 60).
double countdownSeconds(double period, double waveClock);

}  // namespace game::waves
