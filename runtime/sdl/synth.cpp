/*
 * Turns recipe text into buffers of float samples in two stages. parseRecipes reads the text line
 * by line into a RecipeBook, and synthesize renders one sound or music recipe from it at a given
 * sample rate. Both synthesize overloads add their voices into one buffer through renderVoice and
 * finish with limitPeak, which applies the recipe's gain. A single Noise generator, seeded from
 * the recipe's name, runs through all voices of a recipe, so their order affects the samples.
 * Rendering divides by tempo and pattern length without checking them and relies on the parser
 * having refused zero or empty values.
 */
#include "runtime/sdl/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace tr::sdl {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Peaks above this are scaled down so a loud recipe never clips the device.
constexpr float kPeakLimit = 0.98f;
// Every voice fades out over its last few milliseconds, so a held note ends without a click.
constexpr double kEndFade = 0.003;
// Samples between two exact envelope values; at 48 kHz that is about 0.67 ms. A larger block costs
// less but flattens short attacks more.
constexpr size_t kEnvelopeBlock = 32;

// A small deterministic generator: the same recipe always gives the same noise.
struct Noise {
    std::uint32_t state;
    float next() {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on every
        // platform.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator are its least random, so the upper 24 are used. They
        // fit a float exactly and map to -1 up to just under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// FNV-1a over the name's bytes. The cast to unsigned char keeps the seed equal whether plain char
// is signed or not.
std::uint32_t seedFor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// The share of the remaining distance a one-pole filter moves towards its input per sample,
// between 0 and 1. A 1000 Hz cutoff at 48000 Hz gives about 0.123.
double onePole(double cutoff, int rate) {
    return 1 - std::exp(-kTwoPi * cutoff / rate);
}

// (1 - t)^curve for the decay; whole curves, the usual ones, without a pow per sample.
double decayLevel(double left, double curve) {
    // A curve of 0 switches the decay off: the voice holds full level until its end fade.
    if (curve <= 0) return 1;
    if (curve == 1) return left;
    if (curve == 2) return left * left;
    if (curve == 3) return left * left * left;
    return std::pow(left, curve);
}

// The level of a voice's envelope at `t` seconds: a linear rise, then the decay.
double envelopeAt(const Voice& v, double t) {
    // With an attack of 0 this is not taken for any t from 0 on, so there is no division by zero.
    if (t < v.attack) return t / v.attack;
    const double d = v.length > v.attack ? (t - v.attack) / (v.length - v.attack) : 1;
    // The block interpolation asks for levels past the voice's end, where 1 - d is negative;
    // unclamped, pow with a fractional curve would return NaN.
    return decayLevel(std::max(0.0, 1 - d), v.curve);
}

// Adds one voice into `out` from sample `offset`; with `wrap`, samples past the end go to the
// start (music loops).
void renderVoice(const Voice& v, int rate, std::vector<float>& out, size_t offset, bool wrap,
                 Noise& noise) {
    const size_t n = static_cast<size_t>(std::max(0.0, v.length) * rate);
    // An empty buffer has to leave here, since wrapping takes the position modulo its size.
    if (n == 0 || out.empty()) return;
    double phase = 0;
    // Every rendered voice draws one value here, even a sine, so adding a voice to a recipe also
    // changes the noise of the voices after it.
    float held = noise.next();
    double low = 0, lowForHigh = 0;
    // A coefficient of 1 makes the low-pass follow its input exactly, which is how an unset cutoff
    // passes the signal through.
    const double lowA = v.lowpass > 0 ? onePole(v.lowpass, rate) : 1;
    const double highA = v.highpass > 0 ? onePole(v.highpass, rate) : 0;
    // No sweep unless both frequencies are above 0; this also keeps a noise voice with freq 0 from
    // dividing by zero.
    const double ratio = v.sweepTo > 0 && v.freq > 0 ? v.sweepTo / v.freq : 1;
    // An exponential glide is a constant factor per sample.
    const double glide = ratio == 1 ? 1 : std::pow(ratio, 1.0 / static_cast<double>(n));
    // Multiplying by the glide each sample gives equal musical intervals in equal times: a sweep
    // from 150 to 42 Hz is at about 79 Hz halfway, where a straight line would be at 96.
    double sweptFreq = v.freq;
    const double fadeStart = std::max(0.0, v.length - kEndFade);
    double envFrom = 0, envTo = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t at = offset + i;
        if (at >= out.size()) {
            if (!wrap) break;
            // A modulo rather than one subtraction, because a long note may run round a short loop
            // more than once.
            at %= out.size();
        }
        const double t = static_cast<double>(i) / rate;
        double f = sweptFreq;
        sweptFreq *= glide;
        // Applied to a copy of the frequency, after the glide has advanced, so the vibrato does
        // not build up in the sweep. The depth is a fraction: 0.01 swings the pitch by 1% each
        // way.
        if (v.vibratoHz > 0) f *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        phase += f / rate;
        // Noted before the phase is reduced, since the noise wave needs to know that a new period
        // began.
        bool wrapped = phase >= 1;
        // The floor brings the phase back into 0 to 1 even when a step exceeds a whole period or a
        // deep vibrato makes it negative: -0.2 becomes 0.8.
        phase -= std::floor(phase);
        double x = 0;
        switch (v.wave) {
            case Wave::Sine:
                x = std::sin(kTwoPi * phase);
                break;
            case Wave::Square:
                // The duty is the part of each period spent high; 0.25 is high for a quarter of
                // it.
                x = phase < v.duty ? 1 : -1;
                break;
            case Wave::Saw:
                x = 2 * phase - 1;
                break;
            case Wave::Triangle:
                // Starts at 1, falls to -1 at mid-period and rises again.
                x = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Noise:
                // Without a frequency every sample is new noise. With one, a value is held for a
                // whole period: 6000 Hz at a rate of 48000 changes it every 8 samples, which gives
                // the noise a coarser, pitched sound.
                if (v.freq <= 0 || wrapped) held = noise.next();
                x = held;
                break;
        }
        low += lowA * (x - low);
        x = low;
        if (v.highpass > 0) {
            // The high-pass is the signal minus its own slow part. It works on the low-passed
            // signal, so with both set a band between the two cutoffs remains.
            lowForHigh += highA * (x - lowForHigh);
            x -= lowForHigh;
        }
        // The envelope is smooth: worked out every few samples and interpolated between.
        const size_t inBlock = i % kEnvelopeBlock;
        // The first sample has inBlock 0, so both ends are set before they are used.
        if (inBlock == 0) {
            envFrom = envelopeAt(v, t);
            envTo = envelopeAt(v, static_cast<double>(i + kEnvelopeBlock) / rate);
        }
        double env = envFrom + (envTo - envFrom) * static_cast<double>(inBlock) / kEnvelopeBlock;
        // Multiplies the envelope, so a voice that has not decayed still reaches zero. A voice
        // shorter than the fade is inside it from its start.
        if (t > fadeStart) env *= std::max(0.0, (v.length - t) / kEndFade);
        // Added, not assigned, so overlapping voices mix. The sum may pass 1 until limitPeak
        // brings it down.
        out[at] += static_cast<float>(x * env * v.amp);
    }
}

// Applies the gain first and measures the peak after it, so the limit holds for any gain. One
// factor for the whole buffer keeps the balance between voices: a peak of 1.4 scales everything by
// 0.7. Quieter buffers are not raised.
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
    // Any kind but kick and snare ends up here as the hat; isDrumKind keeps other words out while
    // parsing.
    return {{.wave = Wave::Noise,
             .freq = 0,
             .length = 0.045,
             .amp = 0.16,
             .attack = 0.001,
             .curve = 3,
             .highpass = 6500}};
}

// Has to name the same kinds as drumVoices: a kind added here alone would sound like the hat.
bool isDrumKind(std::string_view k) {
    return k == "kick" || k == "snare" || k == "hat";
}

// --- Parsing.

// 'text' in quotes, for fault messages.
std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('\'');
    out.append(text);
    out.push_back('\'');
    return out;
}

// The whole text must be a number, so "12x" fails, as do "inf" and "nan", which from_chars
// accepts. `out` may have been written even when the result is false.
bool parseDouble(std::string_view s, double& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool parseWave(std::string_view s, Wave& w) {
    if (s == "sine")
        w = Wave::Sine;
    else if (s == "square")
        w = Wave::Square;
    else if (s == "saw")
        w = Wave::Saw;
    else if (s == "triangle")
        w = Wave::Triangle;
    else if (s == "noise")
        w = Wave::Noise;
    else
        return false;
    return true;
}

// Applies one key=value to a voice; false if the key is not a voice key.
bool voiceKey(Voice& v, std::string_view key, std::string_view value, std::string& error) {
    // A known key with a bad value also returns true and reports through `error`, so a caller has
    // to check both.
    if (key == "wave") {
        if (!parseWave(value, v.wave)) error = "unknown wave '" + std::string(value) + "'";
        return true;
    }
    // The numeric keys differ just in the field they set, so they share one check below. The value
    // is written before its sign is checked; the caller drops the voice on an error.
    double* target = nullptr;
    if (key == "freq")
        target = &v.freq;
    else if (key == "to")
        target = &v.sweepTo;
    else if (key == "at")
        target = &v.start;
    else if (key == "len")
        target = &v.length;
    else if (key == "amp")
        target = &v.amp;
    else if (key == "attack")
        target = &v.attack;
    else if (key == "curve")
        target = &v.curve;
    else if (key == "lowpass")
        target = &v.lowpass;
    else if (key == "highpass")
        target = &v.highpass;
    else if (key == "vib")
        target = &v.vibratoHz;
    else if (key == "vibdepth")
        target = &v.vibratoDepth;
    else if (key == "duty")
        target = &v.duty;
    if (!target) return false;
    if (!parseDouble(value, *target) || *target < 0)
        error = quoted(key) + " needs a number of at least 0, not " + quoted(value);
    return true;
}

// Views into the line being parsed; they must not outlive it.
struct KeyValue {
    std::string_view key, value;
};

bool splitKeyValue(std::string_view token, KeyValue& kv) {
    size_t eq = token.find('=');
    // Splits at the first '='. An empty key is refused here, while an empty value passes and is
    // left to the value's own check.
    if (eq == std::string_view::npos || eq == 0) return false;
    kv = {token.substr(0, eq), token.substr(eq + 1)};
    return true;
}

// The views point into `line`, which parseRecipes overwrites on its next pass; whatever it keeps
// is copied into a std::string.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        // Trailing spaces leave j equal to i and so add no empty token.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// A '.' is a rest in both kinds. Drums have 'x' for a hit; other tracks have a digit for a chord
// tone and '-' to hold it. An empty pattern is refused because synthesize takes the step modulo
// its length.
bool validPattern(std::string_view p, bool drum) {
    if (p.empty()) return false;
    for (char c : p) {
        if (c == '.' || (drum && c == 'x') || (!drum && (c == '-' || (c >= '0' && c <= '9'))))
            continue;
        return false;
    }
    return true;
}

}  // namespace

// Sounds and music share one set of names, so a loop cannot reuse a sound's.
bool RecipeBook::has(std::string_view name) const {
    for (const auto& s : sounds)
        if (s.name == name) return true;
    for (const auto& m : music)
        if (m.name == name) return true;
    return false;
}

bool chordToneHz(std::string_view chord, int tone, int octave, double& hz) {
    // Semitones above C, because octaves are counted from C.
    static constexpr int kLetterSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (chord.empty() || chord[0] < 'A' || chord[0] > 'G' || tone < 0) return false;
    int root = kLetterSemis[chord[0] - 'A'];
    size_t i = 1;
    if (i < chord.size() && (chord[i] == '#' || chord[i] == 'b'))
        root += chord[i++] == '#' ? 1 : -1;
    bool minor = false;
    if (i < chord.size() && chord[i] == 'm') minor = true, ++i;
    // Anything left over, such as the 7 in "C7", makes the chord unreadable instead of being
    // ignored.
    if (i != chord.size()) return false;
    const int intervals[3] = {0, minor ? 3 : 4, 7};
    // Tones past the fifth repeat the chord an octave higher. "Am" in octave 4 gives 60 + 9 = 69
    // for tone 0, which is 440 Hz; tone 4 is the third one octave up, 60 + 9 + 3 + 12 = 84, about
    // 1046.5 Hz.
    int midi = 12 * (octave + 1) + root + intervals[tone % 3] + 12 * (tone / 3);
    hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

// Adds to `out` without clearing it. After a failure `out` still holds what was read up to the
// fault, the last entry possibly incomplete.
bool parseRecipes(std::string_view text, RecipeBook& out, std::string& error) {
    // Which list's last entry the following lines belong to; a new sound or music line switches
    // it.
    enum class Block { None, Sound, Music } block = Block::None;
    int lineNo = 0;
    std::istringstream in{std::string(text)};
    std::string line;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto tok = tokens(line);
        if (tok.empty()) continue;
        std::string_view word = tok[0];
        std::string why;
        if (word == "sound" || word == "music") {
            if (tok.size() < 2 || tok[1].find('=') != std::string_view::npos)
                return fail(std::string(word) + " needs a name");
            if (out.has(tok[1])) return fail(quoted(tok[1]) + " is defined twice");
            if (word == "sound") {
                out.sounds.push_back({.name = std::string(tok[1])});
                block = Block::Sound;
            } else {
                out.music.push_back({.name = std::string(tok[1])});
                block = Block::Music;
            }
            for (size_t i = 2; i < tok.size(); ++i) {
                KeyValue kv;
                if (!splitKeyValue(tok[i], kv))
                    return fail("expected key=value, not '" + std::string(tok[i]) + "'");
                double v;
                // Zero is refused for every setting here, as synthesize divides by the tempo and
                // the steps per beat.
                if (!parseDouble(kv.value, v) || v <= 0)
                    return fail(quoted(kv.key) + " needs a number above 0");
                if (block == Block::Sound && kv.key == "length")
                    out.sounds.back().length = v;
                else if (kv.key == "gain")
                    (block == Block::Sound ? out.sounds.back().gain : out.music.back().gain) = v;
                else if (block == Block::Music && kv.key == "bpm")
                    out.music.back().bpm = v;
                else if (block == Block::Music && kv.key == "steps" && v == std::floor(v) &&
                         v <= 16)
                    out.music.back().stepsPerBeat = static_cast<int>(v);
                else
                    return fail("unknown setting '" + std::string(kv.key) + "'");
            }
        } else if (word == "voice") {
            if (block != Block::Sound) return fail("voice outside a sound");
            Voice v;
            v.length = -1;  // unless given: to the end of the sound
            for (size_t i = 1; i < tok.size(); ++i) {
                KeyValue kv;
                if (!splitKeyValue(tok[i], kv))
                    return fail("expected key=value, not '" + std::string(tok[i]) + "'");
                if (!voiceKey(v, kv.key, kv.value, why))
                    return fail("unknown voice setting '" + std::string(kv.key) + "'");
                if (!why.empty()) return fail(why);
            }
            // voiceKey refuses negative numbers, so a negative length still means none was given.
            // A voice at 0.3 in a sound of 0.5 gets 0.2; one starting at or after the end gets
            // nothing and fails below.
            if (v.length < 0) v.length = out.sounds.back().length - v.start;
            if (v.length <= 0) return fail("a voice needs len above 0");
            out.sounds.back().voices.push_back(v);
        } else if (word == "chords") {
            if (block != Block::Music) return fail("chords outside a music loop");
            for (size_t i = 1; i < tok.size(); ++i) {
                double hz;
                // The frequency is thrown away; the call just proves the chord readable, so
                // synthesize need not check it again.
                if (!chordToneHz(tok[i], 0, 4, hz))
                    return fail("cannot read chord '" + std::string(tok[i]) + "'");
                out.music.back().chords.emplace_back(tok[i]);
            }
        } else if (word == "track" || word == "drum") {
            if (block != Block::Music) return fail(std::string(word) + " outside a music loop");
            MusicTrack t;
            size_t first = 1;
            if (word == "drum") {
                t.drum = true;
                if (tok.size() < 2 || !isDrumKind(tok[1]))
                    return fail("drum needs kick, snare or hat");
                t.drumKind = std::string(tok[1]);
                t.voice.amp = 1;  // a drum's amp scales its built-in voices
                first = 2;
            }
            for (size_t i = first; i < tok.size(); ++i) {
                KeyValue kv;
                if (!splitKeyValue(tok[i], kv))
                    return fail("expected key=value, not '" + std::string(tok[i]) + "'");
                double v = 0;
                if (kv.key == "pattern") {
                    t.pattern = std::string(kv.value);
                } else if (kv.key == "octave") {
                    if (!parseDouble(kv.value, v) || v != std::floor(v) || v < 0 || v > 8)
                        return fail("octave needs 0 to 8");
                    t.octave = static_cast<int>(v);
                } else if (kv.key == "gate") {
                    if (!parseDouble(kv.value, v) || v <= 0 || v > 4)
                        return fail("gate needs a number above 0");
                    // The part of a note's steps that sounds: 0.5 is clipped short, and above 1 it
                    // overlaps what follows.
                    t.gate = v;
                } else if (!t.drum && voiceKey(t.voice, kv.key, kv.value, why)) {
                    if (!why.empty()) return fail(why);
                } else if (t.drum && kv.key == "amp") {
                    if (!parseDouble(kv.value, v) || v < 0) return fail("amp needs a number");
                    t.voice.amp = v;
                } else {
                    return fail("unknown track setting '" + std::string(kv.key) + "'");
                }
            }
            // Checked after all settings, which may come in any order; this also catches a track
            // with no pattern at all.
            if (!validPattern(t.pattern, t.drum)) return fail("missing or unreadable pattern");
            out.music.back().tracks.push_back(std::move(t));
        } else {
            return fail("unknown line '" + std::string(word) + "'");
        }
    }
    // Chords and tracks come on lines of their own after the music line, so a loop can be judged
    // complete only once the text has ended.
    for (const auto& m : out.music)
        if (m.chords.empty() || m.tracks.empty()) {
            error = "music '" + m.name + "' needs chords and at least one track";
            return false;
        }
    return true;
}

std::vector<float> synthesize(const SoundRecipe& r, int rate) {
    std::vector<float> out(static_cast<size_t>(r.length * rate), 0.0f);
    Noise noise{seedFor(r.name)};
    // Without wrapping, what a voice has left past the sound's length is dropped.
    for (const Voice& v : r.voices)
        renderVoice(v, rate, out, static_cast<size_t>(v.start * rate), false, noise);
    limitPeak(out, r.gain);
    return out;
}

std::vector<float> synthesize(const MusicRecipe& r, int rate) {
    // At 120 beats per minute with 4 steps per beat a step lasts 0.125 s. Each chord fills a bar
    // of four beats, so four chords make 64 steps, or 8 s.
    const double stepSeconds = 60.0 / r.bpm / r.stepsPerBeat;
    const int stepsPerBar = r.stepsPerBeat * 4;
    const int totalSteps = stepsPerBar * static_cast<int>(r.chords.size());
    std::vector<float> out(static_cast<size_t>(std::lround(totalSteps * stepSeconds * rate)), 0.0f);
    Noise noise{seedFor(r.name)};
    auto offsetOf = [&](int step) {
        // Each offset is rounded from the loop's start, so rounding errors do not add up from step
        // to step.
        return static_cast<size_t>(std::lround(step * stepSeconds * rate));
    };
    for (const MusicTrack& t : r.tracks) {
        const int len = static_cast<int>(t.pattern.size());
        for (int step = 0; step < totalSteps; ++step) {
            // The pattern repeats by its own length, not by the bar: one of 12 steps shifts
            // against bars of 16.
            char c = t.pattern[static_cast<size_t>(step % len)];
            if (t.drum) {
                if (c != 'x') continue;
                for (Voice v : drumVoices(t.drumKind)) {
                    v.amp *= t.voice.amp;
                    // Wrapping puts the tail of a late hit at the loop's start, so the repeat
                    // joins without a cut.
                    renderVoice(v, rate, out, offsetOf(step), true, noise);
                }
                continue;
            }
            // Rests start nothing, and neither does a '-': it is counted by the note before it, or
            // stays silent after a rest.
            if (c < '0' || c > '9') continue;
            int steps = 1;
            // Counts the steps the note is held, running on past the pattern's end if needed.
            // "0--." gives 3 steps, which at 0.125 s and a gate of 0.5 sound for 0.1875 s. The
            // limit stops a note from being held longer than the loop.
            while (steps < totalSteps &&
                   t.pattern[static_cast<size_t>((step + steps) % len)] == '-')
                ++steps;
            Voice v = t.voice;
            // The chord is that of the step the note starts on; a note held into the next bar
            // keeps its pitch.
            const std::string& chord = r.chords[static_cast<size_t>(step / stepsPerBar)];
            chordToneHz(chord, c - '0', t.octave, v.freq);
            // Pitch and length come from the chord and the pattern, replacing any the track gave;
            // a sweep target of 0 means no glide.
            v.sweepTo = 0;
            v.length = steps * stepSeconds * t.gate;
            renderVoice(v, rate, out, offsetOf(step), true, noise);
        }
    }
    limitPeak(out, r.gain);
    return out;
}

}  // namespace tr::sdl
