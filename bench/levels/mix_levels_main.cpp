// The master mix's levels, as the game's own recipes sound: the peak, the loudness (RMS) and
// the share of samples at full scale of three scores, each mixed twice: added up and clipped
// at full scale (a plain mixer, as the game's sound was before), and through the game's
// limited mix. The scores: one pass of the title music; thirty effects started at once over the
// battle music; and the sounds the busy battlefield scene (tools/scenes/busy_battlefield.txt)
// asks for played headless, frame by frame and all at once (as the window's --script does).
//   build/release/bench/turret_mix_levels
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game.h"
#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"
#include "runtime/headless/session.h"

namespace {

constexpr int kRate = 44100;
constexpr std::size_t kSamplesPerFrame = kRate / 60;

// What the game asked of its sound in one frame, in order.
struct SoundOp {
    std::string op, sound;
    double value = 0;
};
using Score = std::vector<std::vector<SoundOp>>;

std::vector<SoundOp> takeSounds(tr::HeadlessSession& session) {
    std::vector<SoundOp> out;
    for (const std::string& line : session.platform().events().take()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("type", "") != "sound") continue;
        out.push_back({event.value("op", ""), event.value("sound", ""), event.value("value", 0.0)});
    }
    return out;
}

// Runs a scene script and notes each frame's sounds; `step N` runs frame by frame.
Score playScene(tr::HeadlessSession& session, const std::string& sceneFile) {
    Score score{takeSounds(session)};
    std::ifstream in(sceneFile);
    std::ostringstream ignored;
    for (std::string line; std::getline(in, line);) {
        int steps = 0;
        if (std::sscanf(line.c_str(), "step %d", &steps) != 1) {
            std::istringstream command(line + "\n");
            session.runner().run(command, ignored, ignored);
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            std::istringstream step("step 1\n");
            session.runner().run(step, ignored, ignored);
            score.push_back(takeSounds(session));
        }
    }
    return score;
}

// The sounds of a scene script played headless on `screen`, from a fresh profile.
Score battlefieldScore(const std::string& sceneFile, const std::string& screen) {
    // A fresh profile of its own, left behind nowhere.
    std::string folder =
        (std::filesystem::temp_directory_path() / "turret_mix_levels-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {};
    tr::HeadlessOptions options;
    options.dataDir = folder;
    Score score;
    {
        tr::HeadlessSession session(options, game::registerGame, screen);
        score = playScene(session, sceneFile);
    }
    std::filesystem::remove_all(folder);
    return score;
}

// The two mixers under the same calls: the game's own, and one that adds and clips.
class PlainMixer {
  public:
    std::size_t add(const std::vector<float>* samples) {
        sounds_.push_back({samples, 1});
        return sounds_.size() - 1;
    }
    void setVolume(std::size_t s, float v) { sounds_[s].volume = v; }
    void play(std::size_t s, bool loop) {
        if (voices_.size() < static_cast<std::size_t>(tr::Mixer::kVoices))
            voices_.push_back({s, 0, loop});
    }
    bool playing(std::size_t s) const {
        return std::any_of(voices_.begin(), voices_.end(),
                           [s](const Voice& v) { return v.sound == s; });
    }
    void stop(std::size_t s) {
        std::erase_if(voices_, [s](const Voice& v) { return v.sound == s; });
    }
    void stopAll() { voices_.clear(); }
    void setMasterVolume(float v) { master_ = v; }
    void mix(float* out, std::size_t n) {
        std::fill(out, out + n, 0.0f);
        for (Voice& v : voices_) {
            const auto& s = *sounds_[v.sound].samples;
            for (std::size_t i = 0; i < n && v.position < s.size(); ++i) {
                out[i] += s[v.position] * sounds_[v.sound].volume;
                if (++v.position == s.size() && v.loop) v.position = 0;
            }
        }
        std::erase_if(voices_, [this](const Voice& v) {
            return !v.loop && v.position >= sounds_[v.sound].samples->size();
        });
        for (std::size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
    }

  private:
    struct Sound {
        const std::vector<float>* samples;
        float volume;
    };
    struct Voice {
        std::size_t sound, position;
        bool loop;
    };
    std::vector<Sound> sounds_;
    std::vector<Voice> voices_;
    float master_ = 1;
};

struct Adapter {  // the game's mixer behind the same calls
    tr::Mixer mixer{kRate};
    std::size_t add(const std::vector<float>* s) { return mixer.add(*s); }
    void setVolume(std::size_t s, float v) { mixer.setVolume(s, v); }
    void play(std::size_t s, bool loop) { mixer.play(s, loop); }
    bool playing(std::size_t s) const { return mixer.playing(s); }
    void stop(std::size_t s) { mixer.stop(s); }
    void stopAll() { mixer.stopAll(); }
    void setMasterVolume(float v) { mixer.setMasterVolume(v); }
    void mix(float* out, std::size_t n) { mixer.mix(out, n); }
};

// Plays the score through a mixer as the window's sound does: a loop asked for again keeps
// going, a volume holds for the sound's later plays too.
template <class M>
std::vector<float> render(const Score& score,
                          const std::map<std::string, std::vector<float>>& sounds) {
    M m;
    std::map<std::string, std::size_t> ids;
    for (const auto& [name, samples] : sounds) ids[name] = m.add(&samples);
    std::vector<float> out(score.size() * kSamplesPerFrame);
    for (std::size_t f = 0; f < score.size(); ++f) {
        for (const SoundOp& op : score[f]) {
            auto id = ids.find(op.sound);
            if (op.op == "stop_all") m.stopAll();
            if (op.op == "global_volume") m.setMasterVolume(static_cast<float>(op.value));
            if (id == ids.end()) continue;
            if (op.op == "play") m.play(id->second, false);
            if (op.op == "loop" && !m.playing(id->second)) m.play(id->second, true);
            if (op.op == "stop") m.stop(id->second);
            if (op.op == "volume") m.setVolume(id->second, static_cast<float>(op.value));
        }
        m.mix(out.data() + f * kSamplesPerFrame, kSamplesPerFrame);
    }
    return out;
}

double decibels(double v) {
    return v > 0 ? 20 * std::log10(v) : -120;
}

void report(const char* what, const std::vector<float>& s) {
    double peak = 0, sum = 0;
    std::size_t full = 0;
    for (float x : s) {
        const double a = std::fabs(static_cast<double>(x));
        peak = std::max(peak, a);
        sum += a * a;
        full += a >= 1.0;
    }
    const double n = static_cast<double>(std::max<std::size_t>(1, s.size()));
    std::printf("  %-8s peak %6.2f dBFS  loudness (RMS) %6.2f dBFS  at full scale %.3f %%\n", what,
                decibels(peak), decibels(std::sqrt(sum / n)),
                100.0 * static_cast<double>(full) / n);
}

}  // namespace

int main() {
    const std::string assets = TURRET_ASSET_DIR;
    std::ifstream in(assets + "/sounds/recipes.txt");
    std::stringstream text;
    text << in.rdbuf();
    tr::RecipeBook book;
    std::string error;
    if (!in || !tr::parseRecipes(text.str(), book, error) || book.music.empty()) {
        std::fprintf(stderr, "turret_mix_levels: %s/sounds/recipes.txt: %s\n", assets.c_str(),
                     error.c_str());
        return 2;
    }
    std::map<std::string, std::vector<float>> sounds;
    for (const tr::MusicRecipe& m : book.music) sounds[m.name] = tr::synthesize(m, kRate);
    for (const tr::SoundRecipe& r : book.sounds) sounds[r.name] = tr::synthesize(r, kRate);

    const std::string title = book.music.front().name, battle = book.music.back().name;
    Score titleScore(sounds[title].size() / kSamplesPerFrame);
    titleScore[0].push_back({"play", title});

    Score thirty(90);
    thirty[0].push_back({"loop", battle});
    for (std::size_t i = 0; i < 30; ++i)
        thirty[0].push_back({"play", book.sounds[i % book.sounds.size()].name});

    const Score busy =
        battlefieldScore(assets + "/../tools/scenes/busy_battlefield.txt", "rm_easy2");
    // The window replays a --script before play starts: every sound of its frames starts in the
    // first instant.
    Score replayed(60);
    for (const auto& frame : busy)
        replayed[0].insert(replayed[0].end(), frame.begin(), frame.end());

    struct Named {
        const char* name;
        Score score;
    } scores[] = {
        {"the title music, one pass", titleScore},
        {"thirty effects at once over the battle music, 1.5 s", thirty},
        {"the busy battlefield scene, frame by frame", busy},
        {"the busy battlefield scene as the window's --script replays it, first second", replayed},
    };
    for (const Named& s : scores) {
        std::printf("%s (%.1f s)\n", s.name, static_cast<double>(s.score.size()) / 60);
        report("plain", render<PlainMixer>(s.score, sounds));
        report("limited", render<Adapter>(s.score, sounds));
    }
    return 0;
}
