#pragma once
// The master mix: every playing sound summed into one mono stream, which a look-ahead limiter
// keeps under full scale however many sounds start together. Plain C++ with no device, so a
// busy moment's output can be made and measured in a test; the caller feeds the device and
// keeps the calls on one thread at a time.
#include <cstddef>
#include <vector>

namespace tr {

// Lowers the gain just before a peak would pass the ceiling and lets it back up slowly, so the
// output never reaches the ceiling and the gain never jumps. Delays the signal by its look-ahead.
class Limiter {
  public:
    static constexpr float kCeiling = 0.891f;  // -1 dB below full scale
    explicit Limiter(int sampleRate, double lookAheadSeconds = 0.004, double releaseSeconds = 0.15);

    // Takes the next input sample and gives the output one look-ahead later.
    float process(float in);

  private:
    std::size_t span_;          // look-ahead in samples, plus the sample itself
    double releaseStep_;        // how fast the gain may rise again, per sample
    std::vector<float> delay_;  // the input, one look-ahead back
    std::vector<double> need_;  // per input sample: the gain that keeps it under the ceiling
    std::vector<std::size_t> minimum_;  // positions of rising need values, oldest first
    std::size_t minimumHead_ = 0, minimumCount_ = 0;
    std::vector<double> held_;  // the held-down gain of the last span, averaged to smooth it
    double heldSum_;
    double lastHeld_ = 1;
    std::size_t at_ = 0;  // samples taken so far
};

class Mixer {
  public:
    using SoundId = std::size_t;
    static constexpr int kVoices = 32;  // more sounds at once are dropped, the oldest keep going

    explicit Mixer(int sampleRate) : limiter_(sampleRate) {}

    // Keeps a sound's mono samples in [-1, 1]; its volume starts at 1.
    SoundId add(std::vector<float> samples);
    // Also changes the sound where it is already playing.
    void setVolume(SoundId sound, float volume);
    // False when every voice is busy.
    bool play(SoundId sound, bool loop);
    void stop(SoundId sound);
    void stopAll();
    bool playing(SoundId sound) const;
    int voicesPlaying() const { return static_cast<int>(voices_.size()); }
    // Scales the whole mix (0: silent).
    void setMasterVolume(float volume) { master_ = volume; }
    float masterVolume() const { return master_; }

    // Writes the next `frames` mono samples.
    void mix(float* out, std::size_t frames);

  private:
    struct Sound {
        std::vector<float> samples;
        float volume = 1;
    };
    struct Voice {
        SoundId sound;
        std::size_t position;
        bool loop;
    };
    std::vector<Sound> sounds_;
    std::vector<Voice> voices_;
    float master_ = 1;
    Limiter limiter_;
};

}  // namespace tr
