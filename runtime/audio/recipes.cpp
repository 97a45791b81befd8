/*
 * Turns recipe text into a RecipeBook one line at a time. A line's first word picks its meaning:
 * sound or music opens a block and appends an entry, and the voice, chords, track or drum lines
 * after it go to the newest entry of that block, so the order of lines matters. Tokens are views
 * into the current line, split again at '=' where a setting is expected, and numbers pass through
 * parseDouble before they are used. The synthesizer also calls chordToneHz and ignores its result,
 * relying on the chord names having been tried here.
 */
#include "runtime/audio/recipes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace tr {

namespace {

// The synthesizer's drumVoices gives the hat for a kind it does not know, so a misspelled kind has
// to be refused here or it would sound as a hat.
bool isDrumKind(std::string_view k) {
    return k == "kick" || k == "snare" || k == "hat";
}

// 'text' in quotes, for fault messages.
std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('\'');
    out.append(text);
    out.push_back('\'');
    return out;
}

// Reads the whole of s as one finite number. Requiring the end to be reached refuses trailing
// text, as in 1.5s, and isfinite refuses inf and nan, which the library parsers accept as words.
// out may have been written even when the result is false.
bool parseDouble(std::string_view s, double& out) {
#ifdef __cpp_lib_to_chars
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
#else
    // A standard library without from_chars for doubles (the browser toolchain's): strtod,
    // held to the same plain decimal form.
    if (s.empty() || s[0] == '+' || std::isspace(static_cast<unsigned char>(s[0])) ||
        s.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod reads up to a terminating zero, which a view into the middle of a line does not have,
    // so it gets a copy.
    const std::string text(s);
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(out);
#endif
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

// Loudness beyond this is no sound anyone wants, and enough of it adds up past what a sample
// can hold.
constexpr double kMaxLoudness = 16;

bool loudnessInRange(double v) {
    return v >= 0 && v <= kMaxLoudness;
}

// The 16 is written out in the text and has to change along with kMaxLoudness.
std::string loudnessFault(const char* key) {
    return "'" + std::string(key) + "' needs a number from 0 to 16";
}

// Applies one key=value to a voice; false if the key is not a voice key.
bool voiceKey(Voice& v, std::string_view key, std::string_view value, std::string& error) {
    // An unknown wave still returns true, because the key was recognised; the fault travels in
    // error. Returning false would make the caller blame the key.
    if (key == "wave") {
        if (!parseWave(value, v.wave)) error = "unknown wave '" + std::string(value) + "'";
        return true;
    }
    // The key just picks a field, so one parse and one range check serve all the numeric settings.
    // A refused value may already sit in that field; parseRecipes then drops the whole voice.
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
    // Refusing negatives also keeps the text from producing the -1 that parseRecipes uses to mark
    // a missing len. amp has an upper bound as well: amp=20 gets the loudness fault, amp=-1 the
    // general one.
    if (!parseDouble(value, *target) || *target < 0)
        error = quoted(key) + " needs a number of at least 0, not " + quoted(value);
    else if (target == &v.amp && !loudnessInRange(v.amp))
        error = loudnessFault("amp");
    return true;
}

struct KeyValue {
    std::string_view key, value;
};

// Splits at the first '=', so a=b=c gives key a and value b=c. A missing or leading '=' fails, but
// an empty value passes and is left to the check of the value: freq= then fails in parseDouble.
bool splitKeyValue(std::string_view token, KeyValue& kv) {
    size_t eq = token.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    kv = {token.substr(0, eq), token.substr(eq + 1)};
    return true;
}

// The results point into the line's own buffer and hold until that line is changed or read anew,
// so text that outlives the line has to be copied into a std::string.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        // White space at the end of the line leaves i and j equal, which must not become an empty
        // token.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// An empty pattern has to fail, because the synthesizer takes the step number modulo the pattern's
// length. A pattern of the other kind, such as 0-2. on a drum, is refused here because its
// characters would be passed over there as silence.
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

// Looks through sounds and music alike, so parseRecipes refuses a music loop named like an effect.
bool RecipeBook::has(std::string_view name) const {
    for (const auto& s : sounds)
        if (s.name == name) return true;
    for (const auto& m : music)
        if (m.name == name) return true;
    return false;
}

// Adds up semitones to a MIDI note number, where 69 is 440 Hz and 12 more doubles the frequency.
// For Am in octave 4, tone 0 is 60 + 9 = 69, so 440 Hz; tone 1 adds 3 for about 523 Hz; tone 3 is
// the root 12 higher, 880 Hz. On false hz is left alone.
bool chordToneHz(std::string_view chord, int tone, int octave, double& hz) {
    static constexpr int kLetterSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // A negative tone would give a negative tone % 3 and read before the start of intervals.
    if (chord.empty() || chord[0] < 'A' || chord[0] > 'G' || tone < 0) return false;
    int root = kLetterSemis[chord[0] - 'A'];
    size_t i = 1;
    if (i < chord.size() && (chord[i] == '#' || chord[i] == 'b'))
        root += chord[i++] == '#' ? 1 : -1;
    bool minor = false;
    if (i < chord.size() && chord[i] == 'm') minor = true, ++i;
    // Leftover characters fail, so Am7 is refused instead of being played as Am.
    if (i != chord.size()) return false;
    const int intervals[3] = {0, minor ? 3 : 4, 7};
    int midi = 12 * (octave + 1) + root + intervals[tone % 3] + 12 * (tone / 3);
    hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

// Adds to out without clearing it: names already there count as taken, and after a fault the
// entries read so far remain.
bool parseRecipes(std::string_view text, RecipeBook& out, std::string& error) {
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
            // Without the '=' test, a line such as "sound length=0.5" would take its first setting
            // as the name.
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
                // Zero is refused as well as negatives; the synthesizer divides by both bpm and
                // steps.
                if (!parseDouble(kv.value, v) || v <= 0)
                    return fail(quoted(kv.key) + " needs a number above 0");
                if (block == Block::Sound && kv.key == "length")
                    out.sounds.back().length = v;
                else if (kv.key == "gain" && !loudnessInRange(v))
                    return fail(loudnessFault("gain"));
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
                // Two kinds of fault come back from voiceKey: false for an unknown key, and a
                // filled why for a known key with a bad value. Both need testing.
                if (!voiceKey(v, kv.key, kv.value, why))
                    return fail("unknown voice setting '" + std::string(kv.key) + "'");
                if (!why.empty()) return fail(why);
            }
            // Waits until the whole line is read, since at may follow other settings. In a sound
            // of 0.5 s, at=0.1 without len gives 0.4 s; at=0.6 gives a negative length, which the
            // next check refuses.
            if (v.length < 0) v.length = out.sounds.back().length - v.start;
            if (v.length <= 0) return fail("a voice needs len above 0");
            out.sounds.back().voices.push_back(v);
        } else if (word == "chords") {
            if (block != Block::Music) return fail("chords outside a music loop");
            for (size_t i = 1; i < tok.size(); ++i) {
                double hz;
                // Tone and octave are arbitrary here and hz is thrown away; the call just proves
                // that the name can be read.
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
                    // The range is checked before the cast below, because converting a double
                    // outside int's range is undefined.
                    if (!parseDouble(kv.value, v) || v != std::floor(v) || v < 0 || v > 8)
                        return fail("octave needs 0 to 8");
                    t.octave = static_cast<int>(v);
                } else if (kv.key == "gate") {
                    // A gate above 1 lets a note ring on into the steps after it: with gate=2 a
                    // one-step note lasts two steps.
                    if (!parseDouble(kv.value, v) || v <= 0 || v > 4)
                        return fail("gate needs a number above 0");
                    t.gate = v;
                } else if (!t.drum && voiceKey(t.voice, kv.key, kv.value, why)) {
                    if (!why.empty()) return fail(why);
                } else if (t.drum && kv.key == "amp") {
                    if (!parseDouble(kv.value, v) || !loudnessInRange(v))
                        return fail(loudnessFault("amp"));
                    t.voice.amp = v;
                } else {
                    return fail("unknown track setting '" + std::string(kv.key) + "'");
                }
            }
            // Checked after the loop because pattern may stand anywhere among the settings, or be
            // absent, which leaves it empty.
            if (!validPattern(t.pattern, t.drum)) return fail("missing or unreadable pattern");
            out.music.back().tracks.push_back(std::move(t));
        } else {
            return fail("unknown line '" + std::string(word) + "'");
        }
    }
    // Chords and tracks may follow a music line in either order, so their absence shows only once
    // the text has ended. The fault therefore names the loop instead of a line.
    for (const auto& m : out.music)
        if (m.chords.empty() || m.tracks.empty()) {
            error = "music '" + m.name + "' needs chords and at least one track";
            return false;
        }
    return true;
}

}  // namespace tr
