#include "runtime/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/io/file_storage.h"

namespace tr::sdl {

namespace {

#ifdef __EMSCRIPTEN__
// The browser build runs without threads: sounds are made on the main thread, one per pump()
// after the first frame, the effects first.
constexpr std::launch kSynthesis = std::launch::deferred;
#else
constexpr std::launch kSynthesis = std::launch::async;
#endif

}  // namespace

SdlAudio::SdlAudio(const std::string& recipeFile, Device device) {
    // Sized before the device opens: its thread fills from the moment it is open.
    mixed_.resize(4096);
    if (device == Device::OpenNow && !open()) return;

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
    // Without threads that wait would hold up the first frame, which comes long before a click.
    std::vector<Pending> effects;
    for (const SoundRecipe& r : book.sounds) {
        sounds_[r.name];
        effects.push_back(
            {r.name, std::async(kSynthesis, [r, rate = rate_] { return synthesize(r, rate); })});
    }
    for (Pending& e : effects) {
        if (kSynthesis == std::launch::deferred)
            pending_.push_back(std::move(e));
        else
            install(e.name, e.samples.get());
    }
    // The loops are long; making them off the main thread keeps start-up short. A loop asked
    // for before it is ready starts when it arrives.
    for (const MusicRecipe& m : book.music) {
        sounds_[m.name];
        pending_.push_back(
            {m.name, std::async(kSynthesis, [m, rate = rate_] { return synthesize(m, rate); })});
    }
}

bool SdlAudio::open() {
    if (open_ || refused_) return open_;
    Uint16 format = 0;
    int rate = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        std::fprintf(stderr, "turret-road: no audio device (%s); the game runs silent\n",
                     Mix_GetError());
        refused_ = true;
        return false;
    }
    // Sounds made before the device opened are made at the rate it was asked for.
    if (!Mix_QuerySpec(&rate, &format, &channels_) || format != AUDIO_S16SYS ||
        (rate != rate_ && !sounds_.empty())) {
        std::fprintf(stderr, "turret-road: unexpected audio format; the game runs silent\n");
        Mix_CloseAudio();
        refused_ = true;
        return false;
    }
    if (rate != rate_) {
        rate_ = rate;
        mixer_ = Mixer(rate_);
    }
    // SDL_mixer only opens the device: its channels would add the sounds up clipped, before
    // anything could keep the sum under full scale.
    Mix_AllocateChannels(0);
    Mix_HookMusic(&SdlAudio::fill, this);
    open_ = true;
    return true;
}

void SdlAudio::openDevice() {
    open();
}

SdlAudio::~SdlAudio() {
    // Sounds still being made on other threads are waited for; those not begun are dropped.
    for (Pending& p : pending_)
        if (p.samples.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
            p.samples.wait();
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

void SdlAudio::fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<Sint16*>(stream);
    const auto channels = static_cast<std::size_t>(audio.channels_);
    std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(Sint16) * channels);
    std::lock_guard lock(audio.mixing_);
    while (frames > 0) {
        const std::size_t n = std::min(frames, audio.mixed_.size());
        audio.mixer_.mix(audio.mixed_.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto v = static_cast<Sint16>(std::lround(audio.mixed_[i] * 32767));
            for (std::size_t c = 0; c < channels; ++c) *out++ = v;
        }
        frames -= n;
    }
}

void SdlAudio::install(const std::string& name, std::vector<float> samples) {
    Sound& s = sounds_[name];
    std::lock_guard lock(mixing_);
    s.id = mixer_.add(std::move(samples));
    s.ready = true;
    mixer_.setVolume(s.id, static_cast<float>(s.volume));
}

void SdlAudio::pump() {
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        const std::future_status status = p.samples.wait_for(std::chrono::seconds(0));
        if (status == std::future_status::timeout) return;  // still being made
        install(p.name, p.samples.get());
        const Sound& s = sounds_[p.name];
        if (s.loopWanted) {
            std::lock_guard lock(mixing_);
            mixer_.play(s.id, true);
        }
        pending_.pop_front();
        // Made just now on this thread: one per frame keeps each frame short.
        if (status == std::future_status::deferred) return;
    }
}

SdlAudio::Sound* SdlAudio::find(const std::string& name, bool report) {
    if (refused_) return nullptr;
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return &it->second;
    if (report && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.push_back(name);
        std::fprintf(stderr, "turret-road: no sound named %s\n", name.c_str());
    }
    return nullptr;
}

void SdlAudio::play(const std::string& sound) {
    Sound* s = find(sound, true);
    if (!s || !s->ready) return;
    std::lock_guard lock(mixing_);
    mixer_.play(s->id, false);
}

void SdlAudio::loop(const std::string& sound) {
    Sound* s = find(sound, true);
    if (!s) return;
    if (!s->ready) {
        s->loopWanted = true;
        return;
    }
    // One instance of a loop: asking again while it plays keeps it going, without a restart.
    std::lock_guard lock(mixing_);
    if (!mixer_.playing(s->id)) mixer_.play(s->id, true);
}

void SdlAudio::stop(const std::string& sound) {
    Sound* s = find(sound, false);
    if (!s) return;
    s->loopWanted = false;
    if (!s->ready) return;
    std::lock_guard lock(mixing_);
    mixer_.stop(s->id);
}

void SdlAudio::stopAll() {
    if (refused_) return;
    for (auto& [name, s] : sounds_) s.loopWanted = false;
    std::lock_guard lock(mixing_);
    mixer_.stopAll();
}

void SdlAudio::setVolume(const std::string& sound, double volume) {
    Sound* s = find(sound, true);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0, 1.0);
    if (!s->ready) return;
    std::lock_guard lock(mixing_);
    mixer_.setVolume(s->id, static_cast<float>(s->volume));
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
    if (refused_) return;
    std::lock_guard lock(mixing_);
    mixer_.setMasterVolume(static_cast<float>(muted_ ? 0 : globalVolume_));
}

int SdlAudio::voicesPlaying() {
    std::lock_guard lock(mixing_);
    return mixer_.voicesPlaying();
}

float SdlAudio::outputVolume() {
    std::lock_guard lock(mixing_);
    return mixer_.masterVolume();
}

}  // namespace tr::sdl
