// Any bytes as the sound recipe file: reading must accept or name a faulty line, and every
// recipe it accepts must render to samples in [-1, 1] without a crash.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/audio/synth.h"

namespace {

// Keeps one input's work small: a fuzzed length or tempo could ask for hours of sound.
constexpr int kSampleRate = 8000;
constexpr double kMaxSeconds = 4;

void checkSamples(const std::vector<float>& samples) {
    for (float s : samples)
        if (!(std::abs(s) <= 1.0f)) __builtin_trap();
}

double loopSeconds(const tr::MusicRecipe& m) {
    return 60.0 / m.bpm / m.stepsPerBeat * m.stepsPerBeat * 4 * double(m.chords.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::RecipeBook book;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!tr::parseRecipes(text, book, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const tr::SoundRecipe& s : book.sounds)
        if (s.length <= kMaxSeconds) checkSamples(tr::synthesize(s, kSampleRate));
    for (const tr::MusicRecipe& m : book.music)
        if (loopSeconds(m) <= kMaxSeconds) checkSamples(tr::synthesize(m, kSampleRate));
    return 0;
}
