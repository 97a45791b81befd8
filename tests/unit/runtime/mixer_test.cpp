// The master mix: many sounds at once stay under full scale, quiet ones pass untouched, the
// gain comes back after a burst, and the voices start, loop, stop and scale as asked.
#include "runtime/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "runtime/audio/synth.h"

namespace tr {
namespace {

constexpr int kRate = 44100;

float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

std::vector<float> sine(double amplitude, double seconds, double hz = 440) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return s;
}

std::vector<float> mixFor(Mixer& m, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    // In the device's buffer sizes, so a buffer's edge falls inside every sound.
    for (size_t at = 0; at < out.size(); at += 1024)
        m.mix(out.data() + at, std::min<size_t>(1024, out.size() - at));
    return out;
}

RecipeBook gameRecipes() {
    std::ifstream in(std::string(TURRET_ASSET_DIR) + "/sounds/recipes.txt");
    std::stringstream text;
    text << in.rdbuf();
    RecipeBook book;
    std::string error;
    EXPECT_TRUE(parseRecipes(text.str(), book, error)) << error;
    return book;
}

TEST(Mixer, ThirtyEffectsStartedAtOnceOverTheMusicPeakBelowFullScale) {
    const RecipeBook book = gameRecipes();
    ASSERT_FALSE(book.sounds.empty());
    ASSERT_FALSE(book.music.empty());
    Mixer m(kRate);
    std::vector<float> plain;  // what adding them up alone would give
    auto addUp = [&plain](const std::vector<float>& s) {
        plain.resize(std::max(plain.size(), s.size()));
        for (size_t i = 0; i < s.size(); ++i) plain[i] += s[i];
    };
    std::vector<float> music = synthesize(book.music.back(), kRate);
    addUp(music);
    m.play(m.add(std::move(music)), true);
    std::vector<Mixer::SoundId> effects;
    for (const SoundRecipe& r : book.sounds) {
        std::vector<float> s = synthesize(r, kRate);
        addUp(s);
        addUp(s);
        effects.push_back(m.add(std::move(s)));
    }
    int started = 0;
    for (int round = 0; round < 2; ++round)
        for (Mixer::SoundId e : effects)
            if (started < 30 && m.play(e, false)) ++started;
    ASSERT_EQ(started, 30);
    ASSERT_GT(peak(plain), 1.0f) << "the case is a real overload";
    const std::vector<float> out = mixFor(m, 1.5);
    EXPECT_LE(peak(out), Limiter::kCeiling);
    EXPECT_GT(peak(out), 0.5f) << "limited, not silenced";
}

TEST(Mixer, QuietSoundsPassUnchangedAfterTheLookAhead) {
    Mixer m(kRate);
    const std::vector<float> tone = sine(0.6, 0.5);
    m.play(m.add(tone), false);
    const std::vector<float> out = mixFor(m, 0.6);
    // The tone starts at zero: its second sample is the first that shows.
    size_t delay = 0;
    while (delay < out.size() && out[delay + 1] == 0.0f) ++delay;
    ASSERT_GT(delay, 0u);
    ASSERT_LT(delay, static_cast<size_t>(kRate / 50)) << "a look-ahead of a few milliseconds";
    for (size_t i = 0; i + delay < out.size() && i < tone.size(); ++i)
        ASSERT_FLOAT_EQ(out[i + delay], tone[i]) << i;
}

TEST(Mixer, TheGainEasesDownBeforeABurstAndComesBackAfterIt) {
    Mixer m(kRate);
    const Mixer::SoundId tone = m.add(sine(0.5, 2.0, 220));
    const Mixer::SoundId burst = m.add(sine(1.0, 0.2, 330));
    m.play(tone, true);
    mixFor(m, 0.5);
    for (int i = 0; i < 4; ++i) m.play(burst, false);  // four at full scale: 4x over
    const std::vector<float> loud = mixFor(m, 0.2);
    EXPECT_LE(peak(loud), Limiter::kCeiling);
    EXPECT_GT(peak(loud), 0.8f);
    // No step in the output: neighbouring samples differ by no more than the waves allow.
    float steepest = 0;
    for (size_t i = 1; i < loud.size(); ++i)
        steepest = std::max(steepest, std::abs(loud[i] - loud[i - 1]));
    EXPECT_LT(steepest, 4.0f * 2 * std::numbers::pi_v<float> * 330 / kRate + 0.02f);
    mixFor(m, 0.5);
    EXPECT_NEAR(peak(mixFor(m, 0.2)), 0.5f, 0.01f) << "back to the tone's own level";
}

TEST(Mixer, VoicesStartLoopStopAndScale) {
    Mixer m(kRate);
    const Mixer::SoundId tone = m.add(sine(0.4, 0.05));
    const Mixer::SoundId loop = m.add(sine(0.4, 0.05));
    EXPECT_FALSE(m.play(m.add({}), false)) << "a sound with no samples does not take a voice";
    for (int i = 0; i < Mixer::kVoices - 1; ++i) ASSERT_TRUE(m.play(tone, false));
    ASSERT_TRUE(m.play(loop, true));
    EXPECT_FALSE(m.play(tone, false)) << "every voice is busy";
    EXPECT_EQ(m.voicesPlaying(), Mixer::kVoices);
    mixFor(m, 0.1);
    EXPECT_EQ(m.voicesPlaying(), 1) << "the effects ended, the loop goes on";
    EXPECT_TRUE(m.playing(loop));
    m.setVolume(loop, 0.5f);
    EXPECT_NEAR(peak(mixFor(m, 0.1)), 0.2f, 0.005f);
    m.setMasterVolume(0);
    mixFor(m, 0.01);  // what was already in the look-ahead leaves first
    EXPECT_EQ(peak(mixFor(m, 0.1)), 0.0f);
    m.stop(loop);
    EXPECT_FALSE(m.playing(loop));
    m.play(tone, false);
    m.stopAll();
    EXPECT_EQ(m.voicesPlaying(), 0);
}

}  // namespace
}  // namespace tr
