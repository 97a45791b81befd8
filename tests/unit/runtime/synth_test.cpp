// The synthesizer: recipe reading, lengths, silence where a recipe has none, no clipping, and
// music loops that join.
#include "runtime/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tr {
namespace {

// Samples per second, so kRate / 10 below is 4410 samples or a tenth of a second.
constexpr int kRate = 44100;

RecipeBook parse(const std::string& text) {
    RecipeBook book;
    std::string error;
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value. After
    // a fault the test goes on with whatever the book holds.
    EXPECT_TRUE(parseRecipes(text, book, error)) << error;
    return book;
}

// Loudest absolute sample in a half-open range. The end is clamped to the buffer, and an empty
// range gives 0.
float peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

TEST(Synth, SoundIsItsLengthAndSilentOutsideItsVoices) {
    // The voice covers 0.1 to 0.2 seconds, samples 4410 to 8819. The silence check starts one
    // sample later than 8820 to allow for rounding, and the last sample of the voice must have
    // faded from 0.5 to nearly 0.
    auto book = parse(
        "sound gap length=0.3\n"
        "voice wave=square freq=440 at=0.1 len=0.1 amp=0.5\n");
    ASSERT_EQ(book.sounds.size(), 1u);
    auto s = synthesize(book.sounds[0], kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(0.3 * kRate));
    EXPECT_EQ(peak(s, 0, kRate / 10), 0.0f);                              // before the voice starts
    EXPECT_GT(peak(s, kRate / 10, kRate / 5), 0.3f);                      // while it sounds
    EXPECT_EQ(peak(s, kRate / 5 + 1, s.size()), 0.0f);                    // after it ends
    EXPECT_LT(std::abs(s[static_cast<size_t>(0.2 * kRate) - 1]), 0.05f);  // ends without a click
}

// Times far past a sound's end are readable numbers: they make nothing past the end (the
// sanitizer suite sees that no cast overflows).
TEST(Synth, VoicesFarPastTheEndMakeNothingPastIt) {
    // The first voice starts in time and is cut at the sound's end, so it must still be heard. The
    // second starts after the end and must leave the whole buffer silent.
    auto book = parse(
        "sound long length=0.1\n"
        "voice wave=square freq=440 len=1e300 amp=0.5\n"
        "sound late length=0.1\n"
        "voice wave=square freq=440 at=1e300 len=0.05 amp=0.5\n");
    auto lasting = synthesize(book.sounds[0], kRate);
    ASSERT_EQ(lasting.size(), static_cast<size_t>(0.1 * kRate));
    EXPECT_GT(peak(lasting), 0.3f);
    EXPECT_LE(peak(lasting), 1.0f);
    auto late = synthesize(book.sounds[1], kRate);
    ASSERT_EQ(late.size(), static_cast<size_t>(0.1 * kRate));
    EXPECT_EQ(peak(late), 0.0f);
}

TEST(Synth, LoudRecipesAreLimitedInsteadOfClipping) {
    // Two voices at full amplitude with a gain of 4 could add up to 8. The upper bound shows that
    // the peak is held down, the lower one that the sound stays loud.
    auto book = parse(
        "sound loud length=0.2 gain=4\n"
        "voice wave=saw freq=200 len=0.2 amp=1 curve=0\n"
        "voice wave=noise freq=0 len=0.2 amp=1 curve=0\n");
    auto s = synthesize(book.sounds[0], kRate);
    EXPECT_LE(peak(s), 0.98f);
    EXPECT_GT(peak(s), 0.9f);
}

TEST(Synth, SameRecipeGivesTheSameSamples) {
    auto book = parse("sound n length=0.1\nvoice wave=noise freq=0 len=0.1 amp=0.5\n");
    // Noise is the hard case: a generator that ran on from one call to the next would give other
    // samples the second time.
    EXPECT_EQ(synthesize(book.sounds[0], kRate), synthesize(book.sounds[0], kRate));
}

TEST(Synth, PitchSweepEndsNearItsTarget) {
    // Count zero crossings in the last 50 ms of a sine gliding from 200 to 800 Hz.
    auto book =
        parse("sound sweep length=0.5\nvoice wave=sine freq=200 to=800 len=0.5 amp=0.5 curve=0\n");
    auto s = synthesize(book.sounds[0], kRate);
    int crossings = 0;
    // Looks at about 2005 samples, or 0.045 seconds, leaving out the last 200. A sine crosses zero
    // twice a cycle, so 70 crossings are 35 cycles and about 778 Hz. The pitch is still rising in
    // this stretch, so the average lies below 800.
    for (size_t i = s.size() - kRate / 20; i + 1 < s.size() - 200; ++i)
        crossings += (s[i] < 0) != (s[i + 1] < 0);
    EXPECT_NEAR(crossings / 2.0 / 0.045, 780, 60);
}

TEST(Music, LoopLastsItsBarsAndNotesRingIntoTheStart) {
    // A step lasts 0.125 seconds, and the note sits on the last of the bar's 16. In the second bar
    // it starts at 3.875 and rings for 0.5 seconds, so 0.375 seconds wrap round to the start. The
    // stretch from 1 to 1.5 seconds lies between notes and must be silent.
    auto book = parse(
        "music m bpm=120 steps=4\n"
        "chords C G\n"
        "track wave=sine octave=4 amp=0.5 curve=0 gate=4 pattern=...............0\n");
    ASSERT_EQ(book.music.size(), 1u);
    auto s = synthesize(book.music[0], kRate);
    // Two bars of four beats at 120 beats a minute: four seconds.
    EXPECT_EQ(s.size(), static_cast<size_t>(4 * kRate));
    // The note on the last step is four steps long: three of them sound at the loop's start.
    EXPECT_GT(peak(s, 0, kRate / 10), 0.3f);
    EXPECT_EQ(peak(s, kRate, kRate * 3 / 2), 0.0f);
}

TEST(Music, DrumsHitOnTheirSteps) {
    // At 60 beats a minute and one step a beat, each step is a second and the bar four. The kick
    // on the first step must have died away before the second.
    auto book = parse("music d bpm=60 steps=1\nchords Am\ndrum kick pattern=x...\n");
    auto s = synthesize(book.music[0], kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(4 * kRate));
    EXPECT_GT(peak(s, 0, kRate / 10), 0.3f);
    EXPECT_EQ(peak(s, kRate, s.size()), 0.0f);
}

TEST(ChordTones, NamesGiveEqualTemperedPitches) {
    struct Case {
        const char* chord;
        int tone, octave;
        double hz;
    };
    // Tones count up through the chord's three notes and go on an octave higher: tone 3 of C is
    // the C above, and tone 4 of Dm is the F above that chord's root. A small "m" lowers tone 1 by
    // a semitone, from 554.37 to 523.25 for A.
    const Case cases[] = {
        {"A", 0, 4, 440.0},    {"Am", 1, 4, 523.25}, {"A", 1, 4, 554.37},
        {"C", 0, 4, 261.63},   {"C", 2, 4, 392.00},  {"C", 3, 4, 523.25},
        {"C#m", 2, 3, 207.65}, {"Bb", 0, 2, 116.54}, {"Dm", 4, 4, 698.46},
    };
    for (const auto& c : cases) {
        double hz = 0;
        ASSERT_TRUE(chordToneHz(c.chord, c.tone, c.octave, hz)) << c.chord;
        EXPECT_NEAR(hz, c.hz, 0.05) << c.chord << " tone " << c.tone;
    }
    double hz;
    // Names are case-sensitive, and one sharp at most is read.
    for (const char* bad : {"", "H", "Amaj", "c", "A##"})
        EXPECT_FALSE(chordToneHz(bad, 0, 4, hz)) << bad;
}

TEST(Recipes, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"voice wave=sine len=0.1\n", "line 1: voice outside a sound"},
        {"sound a length=0.1\nvoice wave=organ len=0.1\n", "line 2: unknown wave"},
        {"sound a length=0.1\nvoice wave=sine len=abc\n", "line 2: 'len' needs a number"},
        {"sound a length=0.1\nvoice wave=sine freq=-5 len=0.1\n", "line 2: 'freq' needs a number"},
        {"sound a length=0.1\nvoice wave=sine len=0\n", "line 2: a voice needs len above 0"},
        {"sound a length=0.1\n# fine\nsound a length=0.2\n", "line 3: 'a' is defined twice"},
        {"sound a lenght=0.1\n", "line 1: unknown setting"},
        {"bleep\n", "line 1: unknown line"},
        {"music m bpm=100\nchords Xm\n", "line 2: cannot read chord"},
        {"music m bpm=100\nchords C\ntrack wave=sine pattern=0x..\n",
         "line 3: missing or unreadable pattern"},
        {"music m bpm=100\nchords C\ndrum cowbell pattern=x...\n", "line 3: drum needs"},
        {"music m bpm=100\nchords C\n", "music 'm' needs chords and at least one track"},
        // Loud enough to overflow a sample: refused, not rendered as noise.
        {"sound a length=0.1\nvoice wave=sine len=0.1 amp=1e95\n", "line 2: 'amp' needs a number"},
        {"sound a length=0.1 gain=1e300\n", "line 1: 'gain' needs a number from 0 to 16"},
        {"music m bpm=1e6\nchords C\ndrum hat amp=8e95 pattern=x.x.\n",
         "line 3: 'amp' needs a number from 0 to 16"},
    };
    for (const auto& c : cases) {
        // A fresh book for each row, or the sound "a" of an earlier row could be taken for a
        // second definition.
        RecipeBook book;
        std::string error;
        EXPECT_FALSE(parseRecipes(c.text, book, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << "got: " << error;
    }
}

}  // namespace
}  // namespace tr
