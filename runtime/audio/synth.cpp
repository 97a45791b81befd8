#include "runtime/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tr {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Peaks above this are scaled down so a loud recipe never clips the device.
constexpr float kPeakLimit = 0.98f;
// Every voice fades out over its last few milliseconds, so a held note ends without a click.
constexpr double kEndFade = 0.003;
constexpr size_t kEnvelopeBlock = 32;

// A small deterministic generator: the same recipe always gives the same noise.
struct Noise {
    std::uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::uint32_t seedFor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

double onePole(double cutoff, int rate) {
    return 1 - std::exp(-kTwoPi * cutoff / rate);
}

// (1 - t)^curve for the decay; whole curves, the usual ones, without a pow per sample.
double decayLevel(double left, double curve) {
    if (curve <= 0) return 1;
    if (curve == 1) return left;
    if (curve == 2) return left * left;
    if (curve == 3) return left * left * left;
    return std::pow(left, curve);
}

// The level of a voice's envelope at `t` seconds: a linear rise, then the decay.
double envelopeAt(const Voice& v, double t) {
    if (t < v.attack) return t / v.attack;
    const double d = v.length > v.attack ? (t - v.attack) / (v.length - v.attack) : 1;
    return decayLevel(std::max(0.0, 1 - d), v.curve);
}

// Adds one voice into `out` from sample `offset`; with `wrap`, samples past the end go to the
// start (music loops).
void renderVoice(const Voice& v, int rate, std::vector<float>& out, size_t offset, bool wrap,
                 Noise& noise) {
    // Samples the voice lasts; only those that land in `out` are made. A voice may be given
    // any length: one far past the end made nothing more than one ending there, and a loop's
    // voice wraps round once at most.
    const double samples = std::floor(std::max(0.0, v.length) * rate);
    const double room = wrap ? static_cast<double>(out.size())
                             : static_cast<double>(out.size() - std::min(offset, out.size()));
    const size_t n = static_cast<size_t>(std::min(samples, room));
    if (n == 0 || out.empty()) return;
    double phase = 0;
    float held = noise.next();
    double low = 0, lowForHigh = 0;
    const double lowA = v.lowpass > 0 ? onePole(v.lowpass, rate) : 1;
    const double highA = v.highpass > 0 ? onePole(v.highpass, rate) : 0;
    const double ratio = v.sweepTo > 0 && v.freq > 0 ? v.sweepTo / v.freq : 1;
    // An exponential glide is a constant factor per sample.
    const double glide = ratio == 1 ? 1 : std::pow(ratio, 1.0 / samples);
    double sweptFreq = v.freq;
    const double fadeStart = std::max(0.0, v.length - kEndFade);
    double envFrom = 0, envTo = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t at = offset + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        const double t = static_cast<double>(i) / rate;
        double f = sweptFreq;
        sweptFreq *= glide;
        if (v.vibratoHz > 0) f *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        phase += f / rate;
        bool wrapped = phase >= 1;
        phase -= std::floor(phase);
        double x = 0;
        switch (v.wave) {
            case Wave::Sine:
                x = std::sin(kTwoPi * phase);
                break;
            case Wave::Square:
                x = phase < v.duty ? 1 : -1;
                break;
            case Wave::Saw:
                x = 2 * phase - 1;
                break;
            case Wave::Triangle:
                x = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Noise:
                if (v.freq <= 0 || wrapped) held = noise.next();
                x = held;
                break;
        }
        low += lowA * (x - low);
        x = low;
        if (v.highpass > 0) {
            lowForHigh += highA * (x - lowForHigh);
            x -= lowForHigh;
        }
        // The envelope is smooth: worked out every few samples and interpolated between.
        const size_t inBlock = i % kEnvelopeBlock;
        if (inBlock == 0) {
            envFrom = envelopeAt(v, t);
            envTo = envelopeAt(v, static_cast<double>(i + kEnvelopeBlock) / rate);
        }
        double env = envFrom + (envTo - envFrom) * static_cast<double>(inBlock) / kEnvelopeBlock;
        if (t > fadeStart) env *= std::max(0.0, (v.length - t) / kEndFade);
        out[at] += static_cast<float>(x * env * v.amp);
    }
}

void limitPeak(std::vector<float>& s, double gain) {
    float peak = 0;
    for (float& x : s) {
        x = static_cast<float>(x * gain);
        peak = std::max(peak, std::abs(x));
    }
    if (peak > kPeakLimit)
        for (float& x : s) x *= kPeakLimit / peak;
}

std::vector<Voice> drumVoices(std::string_view kind) {
    if (kind == "kick")
        return {{.wave = Wave::Sine,
                 .freq = 150,
                 .sweepTo = 42,
                 .length = 0.2,
                 .amp = 0.9,
                 .attack = 0.001,
                 .curve = 2}};
    if (kind == "snare")
        return {{.wave = Wave::Noise,
                 .freq = 0,
                 .length = 0.15,
                 .amp = 0.35,
                 .attack = 0.001,
                 .curve = 2.5,
                 .lowpass = 7000,
                 .highpass = 900},
                {.wave = Wave::Triangle,
                 .freq = 200,
                 .sweepTo = 150,
                 .length = 0.08,
                 .amp = 0.35,
                 .attack = 0.001,
                 .curve = 2}};
    return {{.wave = Wave::Noise,
             .freq = 0,
             .length = 0.045,
             .amp = 0.16,
             .attack = 0.001,
             .curve = 3,
             .highpass = 6500}};
}

}  // namespace

std::vector<float> synthesize(const SoundRecipe& r, int rate) {
    std::vector<float> out(static_cast<size_t>(r.length * rate), 0.0f);
    Noise noise{seedFor(r.name)};
    for (const Voice& v : r.voices) {
        const double start = v.start * rate;
        if (!(start < static_cast<double>(out.size()))) continue;  // it starts after the end
        renderVoice(v, rate, out, static_cast<size_t>(start), false, noise);
    }
    limitPeak(out, r.gain);
    return out;
}

std::vector<float> synthesize(const MusicRecipe& r, int rate) {
    const double stepSeconds = 60.0 / r.bpm / r.stepsPerBeat;
    const int stepsPerBar = r.stepsPerBeat * 4;
    const int totalSteps = stepsPerBar * static_cast<int>(r.chords.size());
    std::vector<float> out(static_cast<size_t>(std::lround(totalSteps * stepSeconds * rate)), 0.0f);
    Noise noise{seedFor(r.name)};
    auto offsetOf = [&](int step) {
        return static_cast<size_t>(std::lround(step * stepSeconds * rate));
    };
    for (const MusicTrack& t : r.tracks) {
        const int len = static_cast<int>(t.pattern.size());
        for (int step = 0; step < totalSteps; ++step) {
            char c = t.pattern[static_cast<size_t>(step % len)];
            if (t.drum) {
                if (c != 'x') continue;
                for (Voice v : drumVoices(t.drumKind)) {
                    v.amp *= t.voice.amp;
                    renderVoice(v, rate, out, offsetOf(step), true, noise);
                }
                continue;
            }
            if (c < '0' || c > '9') continue;
            int steps = 1;
            while (steps < totalSteps &&
                   t.pattern[static_cast<size_t>((step + steps) % len)] == '-')
                ++steps;
            Voice v = t.voice;
            const std::string& chord = r.chords[static_cast<size_t>(step / stepsPerBar)];
            chordToneHz(chord, c - '0', t.octave, v.freq);
            v.sweepTo = 0;
            v.length = steps * stepSeconds * t.gate;
            renderVoice(v, rate, out, offsetOf(step), true, noise);
        }
    }
    limitPeak(out, r.gain);
    return out;
}

}  // namespace tr
