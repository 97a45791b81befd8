#pragma once
// The desktop sound: every sound synthesized from the recipes, mixed and limited by the game's
// own mixer and handed to the device SDL2_mixer opens. Without an audio device the game runs
// silent (said once on stderr) and every call is a no-op.
#include <SDL.h>
#include <SDL_mixer.h>

#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/mixer.h"
#include "runtime/audio/synth.h"
#include "runtime/io/platform.h"

namespace tr::sdl {

class SdlAudio : public Audio {
  public:
    // When the device opens: at once, or when openDevice() is called (a page may start sound
    // only at the player's first tap or key; until then the game's calls set up the mix).
    enum class Device { OpenNow, OpenLater };
    // Opens the device (unless later) and synthesizes the sound effects now and the music in
    // the background; without threads (the browser) all of them are made in later pump()s.
    explicit SdlAudio(const std::string& recipeFile, Device device = Device::OpenNow);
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

    // Opens a device held back by Device::OpenLater; does nothing once tried.
    void openDevice();

    // Takes in the sounds whose synthesis is done, or makes the next one where there are no
    // threads; call once per frame.
    void pump();
    bool silent() const { return !open_; }
    // What the mix holds now: the sounds playing, and the volume the whole mix is played at.
    int voicesPlaying();
    float outputVolume();

  private:
    struct Sound {
        bool ready = false;  // its samples are in the mixer
        Mixer::SoundId id = 0;
        double volume = 1;
        bool loopWanted = false;  // asked to loop before its samples were ready
    };
    // A sound still being made, in the order they are taken in.
    struct Pending {
        std::string name;
        std::future<std::vector<float>> samples;
    };
    bool open();
    Sound* find(const std::string& name, bool report);
    void install(const std::string& name, std::vector<float> samples);
    // Fills the device's buffer; runs on the device's thread.
    static void fill(void* self, Uint8* stream, int bytes);

    void applyGlobalVolume();

    bool open_ = false;
    bool refused_ = false;  // no device: every call is a no-op
    bool muted_ = false;
    double globalVolume_ = 1;
    int rate_ = 44100;
    int channels_ = 2;
    std::map<std::string, Sound> sounds_;
    std::mutex mixing_;  // the mixer is shared with the device's thread
    Mixer mixer_{44100};
    std::vector<float> mixed_;  // one mono buffer of the device's
    std::deque<Pending> pending_;
    std::vector<std::string> reported_;
};

}  // namespace tr::sdl
