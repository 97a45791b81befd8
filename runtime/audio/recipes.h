#pragma once
// Sound recipes: every sound effect and both music loops as text (assets/sounds/recipes.txt),
// read into plain values the synthesizer renders. The file comes from outside the program, so
// the reader checks every value and names the line of the first fault.
#include <string>
#include <string_view>
#include <vector>

namespace tr {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One oscillator or noise source with its envelope, pitch sweep and filters.
struct Voice {
    Wave wave = Wave::Sine;
    double freq =
        440;  // Hz at the start; for noise, how often a new value is drawn (0: every sample)
    double sweepTo = 0;   // Hz at the end of the voice (exponential glide); 0 keeps `freq`
    double start = 0;     // seconds into the sound
    double length = 0.1;  // seconds
    double amp = 0.5;
    double attack = 0.005;  // seconds of linear rise
    double curve = 1;       // decay shape after the attack: (1 - t)^curve, 0 holds full level
    double lowpass = 0;     // Hz, one-pole; 0 is off
    double highpass = 0;    // Hz, one-pole; 0 is off
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    double duty = 0.5;        // square wave's high share
};

// A sound effect: voices mixed over a fixed length.
struct SoundRecipe {
    std::string name;
    double length = 0.2;  // seconds
    double gain = 1;
    std::vector<Voice> voices;
};

// A music loop: a chord per bar and tracks that play chord tones or drums on a step grid.
struct MusicTrack {
    bool drum = false;
    std::string drumKind;  // kick, snare, hat
    Voice voice;           // pitched tracks: the instrument (freq, start and length unused)
    int octave = 4;
    double gate = 0.9;  // share of a note's steps it sounds for
    // One character per step, repeating: '.' rest, '-' holds the previous note, a digit is a
    // chord tone (0 root, 1 third, 2 fifth, 3 the root an octave up, ...), 'x' a drum hit.
    std::string pattern;
};

struct MusicRecipe {
    std::string name;
    double bpm = 100;
    int stepsPerBeat = 4;  // four beats to the bar
    double gain = 1;
    std::vector<std::string> chords;  // one per bar: "Am", "F", "C#m", "Bb"
    std::vector<MusicTrack> tracks;
};

struct RecipeBook {
    std::vector<SoundRecipe> sounds;
    std::vector<MusicRecipe> music;
    bool has(std::string_view name) const;
};

// Parses recipe text; false with `error` naming the line on a fault.
bool parseRecipes(std::string_view text, RecipeBook& out, std::string& error);

// Frequency of a chord's tone: `tone` 0 root, 1 third, 2 fifth, 3 root an octave up, ...
// False when the chord's name cannot be read.
bool chordToneHz(std::string_view chord, int tone, int octave, double& hz);

}  // namespace tr
