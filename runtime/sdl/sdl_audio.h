#pragma once
// The desktop sound: every sound synthesized from the recipes and played through SDL2_mixer.
// Without an audio device the game runs silent (said once on stderr) and every call is a no-op.
#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/synth.h"
#include "runtime/platform.h"

namespace tr::sdl {

class SdlAudio : public Audio {
  public:
    // Opens the device and synthesizes the sound effects now and the music in the background.
    explicit SdlAudio(const std::string& recipeFile);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& sound) override;
    void loop(const std::string& sound) override;
    void stop(const std::string& sound) override;
    void stopAll() override;
    void setVolume(const std::string& sound, double volume) override;
    void setGlobalVolume(double volume) override;

    // The window's own mute (the M key): silences the output without touching the volume the
    // game asked for, which comes back when unmuted.
    void setMuted(bool muted);
    bool muted() const { return muted_; }

    // Takes in the music once its synthesis is done; call once per frame.
    void pump();
    bool silent() const { return !open_; }

  private:
    struct Sound {
        std::vector<Uint8> bytes;  // in the device's format
        Mix_Chunk* chunk = nullptr;
        double volume = 1;
        bool loopWanted = false;  // asked to loop before its samples were ready
    };
    Sound* find(const std::string& name, bool report);
    void install(const std::string& name, std::vector<Uint8> bytes);
    void start(Sound& s, int loops);

    void applyGlobalVolume();

    bool open_ = false;
    bool muted_ = false;
    double globalVolume_ = 1;
    int rate_ = 44100;
    int channels_ = 2;
    std::map<std::string, Sound> sounds_;
    std::future<std::vector<std::pair<std::string, std::vector<Uint8>>>> music_;
    std::vector<std::string> reported_;
};

}  // namespace tr::sdl
