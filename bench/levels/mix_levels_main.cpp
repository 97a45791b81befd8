// The master mix's levels, as the game's own recipes sound: the peak and the loudness (RMS) of
// the title music alone and of thirty effects started at once over the battle music, first
// added up and clipped at full scale (a plain mixer), then through the game's limited mix.
//   build/release/bench/turret_mix_levels [recipes.txt]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"

namespace {

constexpr int kRate = 44100;

struct Levels {
    double peakDb = -120, rmsDb = -120, clippedPercent = 0;
};

double decibels(double v) {
    return v > 0 ? 20 * std::log10(v) : -120;
}

Levels measure(const std::vector<float>& s) {
    double peak = 0, sum = 0;
    std::size_t clipped = 0;
    for (float x : s) {
        const double a = std::fabs(static_cast<double>(x));
        peak = std::max(peak, a);
        sum += a * a;
        clipped += a >= 1.0;
    }
    const double n = static_cast<double>(std::max<std::size_t>(1, s.size()));
    return {decibels(peak), decibels(std::sqrt(sum / n)), 100.0 * static_cast<double>(clipped) / n};
}

struct Scene {
    const char* name;
    std::vector<const std::vector<float>*> sounds;
    std::vector<bool> loops;
    double seconds;
};

std::vector<float> plainMix(const Scene& scene) {
    std::vector<float> out(static_cast<std::size_t>(scene.seconds * kRate), 0.0f);
    for (std::size_t k = 0; k < scene.sounds.size(); ++k) {
        const std::vector<float>& s = *scene.sounds[k];
        for (std::size_t i = 0; i < out.size() && !s.empty(); ++i) {
            if (!scene.loops[k] && i >= s.size()) break;
            out[i] += s[i % s.size()];
        }
    }
    for (float& x : out) x = std::clamp(x, -1.0f, 1.0f);
    return out;
}

std::vector<float> limitedMix(const Scene& scene) {
    tr::Mixer mixer(kRate);
    for (std::size_t k = 0; k < scene.sounds.size(); ++k)
        mixer.play(mixer.add(*scene.sounds[k]), scene.loops[k]);
    std::vector<float> out(static_cast<std::size_t>(scene.seconds * kRate));
    for (std::size_t at = 0; at < out.size(); at += 1024)
        mixer.mix(out.data() + at, std::min<std::size_t>(1024, out.size() - at));
    return out;
}

void report(const char* what, const Levels& l) {
    std::printf("  %-8s peak %6.2f dBFS  loudness (RMS) %6.2f dBFS  at full scale %.3f %%\n", what,
                l.peakDb, l.rmsDb, l.clippedPercent);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string file =
        argc > 1 ? argv[1] : std::string(TURRET_ASSET_DIR) + "/sounds/recipes.txt";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    tr::RecipeBook book;
    std::string error;
    if (!in || !tr::parseRecipes(text.str(), book, error)) {
        std::fprintf(stderr, "turret_mix_levels: %s: %s\n", file.c_str(), error.c_str());
        return 2;
    }
    std::vector<std::vector<float>> music, effects;
    for (const tr::MusicRecipe& m : book.music) music.push_back(tr::synthesize(m, kRate));
    for (const tr::SoundRecipe& r : book.sounds) effects.push_back(tr::synthesize(r, kRate));
    if (music.size() < 2 || effects.empty()) {
        std::fprintf(stderr, "turret_mix_levels: %s lacks the two loops or the effects\n",
                     file.c_str());
        return 2;
    }
    Scene title{"the title music, one pass",
                {&music[0]},
                {false},
                static_cast<double>(music[0].size()) / kRate};
    Scene busy{"thirty effects at once over the battle music, 1.5 s", {&music[1]}, {true}, 1.5};
    for (int i = 0; i < 30; ++i) {
        busy.sounds.push_back(&effects[static_cast<std::size_t>(i) % effects.size()]);
        busy.loops.push_back(false);
    }
    for (const Scene& s : {title, busy}) {
        std::printf("%s\n", s.name);
        report("plain", measure(plainMix(s)));
        report("limited", measure(limitedMix(s)));
    }
    return 0;
}
