#pragma once
// The game's named fonts: which face, weight and size each name stands for, and where the face
// is found on this machine (fontconfig, then a search of /usr/share/fonts). No font file is
// shipped with the game; the faces come from Debian's font packages.
#include <string>
#include <string_view>
#include <vector>

namespace tr::sdl {

struct FontFace {
    std::string name;    // the game's font name, e.g. "fnt_smalltext"
    std::string family;  // "DejaVu Sans", "League Spartan"
    std::string style;   // "Book", "Bold", "SemiBold"
    double size = 12;    // pixel height on the 800x480 screen
};

// Every named font the game draws with, the damage-number tiers included.
const std::vector<FontFace>& fontTable();
// The face for a name, or nullptr when the game has no font of that name.
const FontFace* findFontFace(std::string_view name);

// A font file found for a face: `exact` is false when only a fallback face was found.
struct FontFile {
    std::string path;
    bool exact = false;
};
// Finds the file of a face; an empty path when no usable font is installed at all. Safe on
// any thread; each face is looked for once.
FontFile locateFontFile(const FontFace& face);
// Looks for the files of every face in the table, so that later calls find them at hand.
void locateFontFiles();

}  // namespace tr::sdl
