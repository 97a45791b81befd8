#include "runtime/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/file_storage.h"

namespace tr::sdl {

namespace {

constexpr int kMixChannels = 32;
#ifdef __EMSCRIPTEN__
// The browser build runs without threads: sounds are made on the main thread, the music
// loops at the first pump().
constexpr std::launch kSynthesis = std::launch::deferred;
#else
constexpr std::launch kSynthesis = std::launch::async;
#endif

// Signed 16-bit samples, the same on every channel: the format the device was opened with.
std::vector<Uint8> toDeviceFormat(const std::vector<float>& mono, int channels) {
    std::vector<Uint8> bytes(mono.size() * static_cast<size_t>(channels) * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (float x : mono) {
        auto v = static_cast<Sint16>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
        for (int c = 0; c < channels; ++c) *out++ = v;
    }
    return bytes;
}

}  // namespace

SdlAudio::SdlAudio(const std::string& recipeFile) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "turret-road: no audio device (%s); the game runs silent\n",
                     Mix_GetError());
        return;
    }
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate_, &format, &channels_) || format != AUDIO_S16SYS) {
        std::fprintf(stderr, "turret-road: unexpected audio format; the game runs silent\n");
        Mix_CloseAudio();
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kMixChannels);

    std::string text;
    RecipeBook book;
    std::string error;
    if (!readWholeFile(recipeFile, text)) {
        std::fprintf(stderr, "turret-road: cannot read %s; the game runs silent\n",
                     recipeFile.c_str());
        return;
    }
    if (!parseRecipes(text, book, error)) {
        std::fprintf(stderr, "turret-road: %s: %s; the game runs silent\n", recipeFile.c_str(),
                     error.c_str());
        return;
    }
    // The effects are made side by side and waited for, so the first click already sounds.
    std::vector<std::future<std::vector<Uint8>>> effects;
    for (const SoundRecipe& r : book.sounds)
        effects.push_back(std::async(kSynthesis, [&r, rate = rate_, ch = channels_] {
            return toDeviceFormat(synthesize(r, rate), ch);
        }));
    for (size_t i = 0; i < effects.size(); ++i) install(book.sounds[i].name, effects[i].get());
    // The loops are long; making them off the main thread keeps start-up short. A loop asked
    // for before they are ready starts when they arrive.
    for (const MusicRecipe& m : book.music) sounds_[m.name];
    music_ = std::async(kSynthesis, [music = book.music, rate = rate_, ch = channels_] {
        std::vector<std::future<std::vector<Uint8>>> loops;
        for (const MusicRecipe& m : music)
            loops.push_back(std::async(
                kSynthesis, [&m, rate, ch] { return toDeviceFormat(synthesize(m, rate), ch); }));
        std::vector<std::pair<std::string, std::vector<Uint8>>> out;
        for (size_t i = 0; i < loops.size(); ++i) out.emplace_back(music[i].name, loops[i].get());
        return out;
    });
}

SdlAudio::~SdlAudio() {
    if (music_.valid()) music_.wait();
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds_)
        if (s.chunk) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
}

void SdlAudio::install(const std::string& name, std::vector<Uint8> bytes) {
    Sound& s = sounds_[name];
    s.bytes = std::move(bytes);
    s.chunk = Mix_QuickLoad_RAW(s.bytes.data(), static_cast<Uint32>(s.bytes.size()));
    if (s.chunk) Mix_VolumeChunk(s.chunk, static_cast<int>(std::lround(s.volume * MIX_MAX_VOLUME)));
}

void SdlAudio::pump() {
    // A deferred synthesis (no threads) reports `deferred` and runs in get().
    if (!music_.valid() || music_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    for (auto& [name, bytes] : music_.get()) {
        install(name, std::move(bytes));
        Sound& s = sounds_[name];
        if (s.loopWanted) start(s, -1);
    }
}

SdlAudio::Sound* SdlAudio::find(const std::string& name, bool report) {
    if (!open_) return nullptr;
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return &it->second;
    if (report && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.push_back(name);
        std::fprintf(stderr, "turret-road: no sound named %s\n", name.c_str());
    }
    return nullptr;
}

void SdlAudio::start(Sound& s, int loops) {
    if (!s.chunk) return;
    Mix_PlayChannel(-1, s.chunk, loops);
}

void SdlAudio::play(const std::string& sound) {
    if (Sound* s = find(sound, true)) start(*s, 0);
}

void SdlAudio::loop(const std::string& sound) {
    Sound* s = find(sound, true);
    if (!s) return;
    if (!s->chunk) {
        s->loopWanted = true;
        return;
    }
    // One instance of a loop: asking again while it plays keeps it going, without a restart.
    for (int ch = 0; ch < kMixChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == s->chunk) return;
    start(*s, -1);
}

void SdlAudio::stop(const std::string& sound) {
    Sound* s = find(sound, false);
    if (!s) return;
    s->loopWanted = false;
    if (!s->chunk) return;
    for (int ch = 0; ch < kMixChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == s->chunk) Mix_HaltChannel(ch);
}

void SdlAudio::stopAll() {
    if (!open_) return;
    for (auto& [name, s] : sounds_) s.loopWanted = false;
    Mix_HaltChannel(-1);
}

void SdlAudio::setVolume(const std::string& sound, double volume) {
    Sound* s = find(sound, true);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0, 1.0);
    if (s->chunk)
        Mix_VolumeChunk(s->chunk, static_cast<int>(std::lround(s->volume * MIX_MAX_VOLUME)));
}

void SdlAudio::setGlobalVolume(double volume) {
    globalVolume_ = std::clamp(volume, 0.0, 1.0);
    applyGlobalVolume();
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    applyGlobalVolume();
}

void SdlAudio::applyGlobalVolume() {
    if (!open_) return;
    double v = muted_ ? 0 : globalVolume_;
    Mix_Volume(-1, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

}  // namespace tr::sdl
