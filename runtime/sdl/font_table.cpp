/*
 * Keeps the table of named fonts and finds a font file for each face. locateFontFile asks
 * fontconfig, turns to a folder search when the family that comes back is not the one asked for,
 * and last accepts plain DejaVu Sans. Each outcome is remembered by family and style, and one lock
 * covers both the memory and the search. locateFontFiles runs through the whole table, so that
 * later lookups are answered from memory.
 */
#include "runtime/sdl/font_table.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>

namespace tr::sdl {

namespace {

constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kDisplay = "League Spartan";

std::vector<FontFace> makeTable() {
    std::vector<FontFace> t = {
        {"fnt_smalltext", kSans, "Book", 11},      {"fnt_bigtext", kDisplay, "Bold", 30},
        {"fnt_topUI", kDisplay, "SemiBold", 18},   {"fnt_Achievements", kSans, "Book", 12},
        {"fnt_achtext", kDisplay, "SemiBold", 16}, {"fnt_achpopup", kDisplay, "Bold", 15},
        {"fnt_achpopup2", kSans, "Bold", 12},      {"fnt_achpopup3", kDisplay, "Bold", 26},
    };
    // Damage numbers: a bigger hit reads bigger, tier by tier.
    for (int tier = 1; tier <= 11; ++tier) {
        // Tier 1 is "fnt_hit" at 9 pixels, tier 2 "fnt_hit2" at 10.5, and tier 11 "fnt_hit11" at
        // 24.
        std::string name = tier == 1 ? "fnt_hit" : "fnt_hit" + std::to_string(tier);
        t.push_back({name, kSans, "Bold", 9.0 + 1.5 * (tier - 1)});
    }
    return t;
}

#ifdef __EMSCRIPTEN__
// The browser build has no fontconfig; its fonts are packed at their Debian paths and found by
// the folder search.
FontFile askFontconfig(const std::string&, const std::string&) {
    return {};
}
#else
std::string lower(std::string s) {
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// fontconfig's answer for "family:style"; `exact` when the matched family is the one asked for.
FontFile askFontconfig(const std::string& family, const std::string& style) {
    FontFile out;
    static std::once_flag once;
    static bool ready = false;
    // fontconfig is started once; if that fails, this and later calls return an empty answer and
    // the folder search takes over.
    std::call_once(once, [] { ready = FcInit() == FcTrue; });
    if (!ready) return out;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects a pattern that has been through both substitutions: first the
    // configuration's rules, then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to `match`, so it is copied before the pattern is destroyed.
            out.path = reinterpret_cast<const char*>(file);
            // fontconfig offers its nearest font even when the family is not installed, so the
            // family name is compared, ignoring case. The style is not compared.
            out.exact = FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                        lower(reinterpret_cast<const char*>(matchedFamily)) == lower(family);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}
#endif

// Without fontconfig's help: the Debian packages' file names under /usr/share/fonts.
std::string searchFontFolder(const std::string& family, const std::string& style) {
    // File names carry no spaces: "League Spartan" in "SemiBold" is looked for as
    // "LeagueSpartan-SemiBold", and "DejaVu Sans" in "Book" as "DejaVuSans".
    std::string want = family;
    want.erase(std::remove(want.begin(), want.end(), ' '), want.end());
    std::string styleName = style == "Book" ? "" : style;
    // With an error code, a missing or unreadable folder ends the search instead of throwing.
    std::error_code ec;
    std::string fallback;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::string file = it->path().filename().string();
        std::string stem = it->path().stem().string();
        if (stem == want + (styleName.empty() ? "" : "-" + styleName)) return it->path().string();
        if (stem == want + "-Regular" && styleName.empty()) return it->path().string();
        // The first file whose name begins with the family is kept in case no exact name turns up;
        // the folder's order decides which one that is.
        if (fallback.empty() && file.rfind(want, 0) == 0) fallback = it->path().string();
    }
    return fallback;
}

}  // namespace

const std::vector<FontFace>& fontTable() {
    // Built on the first call and never changed after, so the pointers findFontFace gives out stay
    // valid.
    static const std::vector<FontFace> table = makeTable();
    return table;
}

const FontFace* findFontFace(std::string_view name) {
    for (const auto& f : fontTable())
        if (f.name == name) return &f;
    return nullptr;
}

FontFile locateFontFile(const FontFace& face) {
    static std::mutex mutex;
    static std::map<std::string, FontFile> found;
    // Held during the search too: a second thread asking meanwhile waits and then finds the answer
    // stored.
    std::lock_guard lock(mutex);
    // Size is not part of the key, so fnt_smalltext and fnt_Achievements share one entry.
    const std::string key = face.family + ":" + face.style;
    if (auto it = found.find(key); it != found.end()) return it->second;
    FontFile file = askFontconfig(face.family, face.style);
    // If the folder search finds nothing either, fontconfig's substitute stays, with `exact`
    // false.
    if (!file.exact) {
        if (std::string path = searchFontFolder(face.family, face.style); !path.empty())
            file = {path, true};
    }
    if (file.path.empty()) {
        // Any DejaVu Sans is better than no text at all.
        if (std::string path = searchFontFolder(kSans, "Book"); !path.empty()) file = {path, false};
    }
    // A failed search is stored as well, so it is not repeated while the program runs.
    found[key] = file;
    return file;
}

void locateFontFiles() {
    for (const FontFace& face : fontTable()) locateFontFile(face);
}

}  // namespace tr::sdl
