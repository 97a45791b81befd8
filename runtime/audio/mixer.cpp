#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace tr {

Limiter::Limiter(int sampleRate, double lookAheadSeconds, double releaseSeconds)
    : span_(static_cast<std::size_t>(std::max(1.0, std::round(lookAheadSeconds * sampleRate))) + 1),
      releaseStep_(1.0 / std::max(1.0, releaseSeconds * sampleRate)),
      delay_(span_ - 1, 0.0f),
      need_(span_, 1.0),
      minimum_(span_, 0),
      held_(span_, 1.0),
      heldSum_(static_cast<double>(span_)) {}

// The output sample leaving now entered `span_ - 1` samples ago, the oldest of the last span.
// Every held gain of the last span is at most the least need over a span that includes that
// sample, so is at most its need, and so is their average: the output stays under the ceiling
// while the gain moves smoothly.
float Limiter::process(float in) {
    const std::size_t slot = at_ % span_;
    float& delayed = delay_[at_ % delay_.size()];
    const float out = delayed;
    delayed = in;
    const double magnitude = std::fabs(static_cast<double>(in));
    need_[slot] = magnitude > Limiter::kCeiling ? Limiter::kCeiling / magnitude : 1.0;

    // The least need of the last span, kept as a run of positions with rising needs.
    if (minimumCount_ > 0 && minimum_[minimumHead_] + span_ <= at_) {
        minimumHead_ = (minimumHead_ + 1) % span_;
        --minimumCount_;
    }
    while (minimumCount_ > 0) {
        const std::size_t last = minimum_[(minimumHead_ + minimumCount_ - 1) % span_];
        if (need_[last % span_] < need_[slot]) break;
        --minimumCount_;
    }
    minimum_[(minimumHead_ + minimumCount_) % span_] = at_;
    ++minimumCount_;
    const double least = need_[minimum_[minimumHead_] % span_];

    // Down at once, back up no faster than the release allows.
    lastHeld_ = std::min(least, lastHeld_ + releaseStep_);
    heldSum_ += lastHeld_ - held_[slot];
    held_[slot] = lastHeld_;
    ++at_;
    // The running sum drifts by rounding only; never let that lift the gain past the least.
    const double gain = std::min(heldSum_ / static_cast<double>(span_), 1.0);
    return static_cast<float>(out * gain);
}

Mixer::SoundId Mixer::add(std::vector<float> samples) {
    sounds_.push_back({std::move(samples), 1});
    return sounds_.size() - 1;
}

void Mixer::setVolume(SoundId sound, float volume) {
    if (sound < sounds_.size()) sounds_[sound].volume = volume;
}

bool Mixer::play(SoundId sound, bool loop) {
    if (sound >= sounds_.size() || sounds_[sound].samples.empty()) return false;
    if (voices_.size() >= static_cast<std::size_t>(kVoices)) return false;
    voices_.push_back({sound, 0, loop});
    return true;
}

void Mixer::stop(SoundId sound) {
    std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

void Mixer::stopAll() {
    voices_.clear();
}

bool Mixer::playing(SoundId sound) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [sound](const Voice& v) { return v.sound == sound; });
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const Sound& s = sounds_[v.sound];
        const std::size_t length = s.samples.size();
        for (std::size_t i = 0; i < frames && v.position < length; ++i) {
            out[i] += s.samples[v.position] * s.volume;
            if (++v.position == length && v.loop) v.position = 0;
        }
    }
    std::erase_if(voices_, [this](const Voice& v) {
        return !v.loop && v.position >= sounds_[v.sound].samples.size();
    });
    for (std::size_t i = 0; i < frames; ++i) out[i] = limiter_.process(out[i] * master_);
}

}  // namespace tr
