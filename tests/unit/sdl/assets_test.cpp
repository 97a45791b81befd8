// Every sprite, font and sound name the game's code uses exists and loads: sprites are in the
// manifest and their SVG files parse, fonts have a face on this machine, sounds have a recipe
// that synthesizes.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "runtime/audio/synth.h"
#include "runtime/draw/sprites.h"
#include "runtime/io/file_storage.h"
#include "runtime/sdl/font_table.h"

namespace tr::sdl {
namespace {

namespace fs = std::filesystem;

// The sounds the game plays under names that do not start with "snd".
const char* const kNamedSounds[] = {"snd_button1",
                                    "snd_drill",
                                    "turret_cancel",
                                    "sndUpgrade",
                                    "explosion_shotgun",
                                    "icethrow",
                                    "needler_explosion",
                                    "plasma_rifle",
                                    "spiker",
                                    "plasma",
                                    "sndExplosion2",
                                    "snd_LoseLife",
                                    "sndTankDrive",
                                    "sndBossTankDrive",
                                    "sndPlaneFly",
                                    "snd_Achievement",
                                    "sndMenu",
                                    "sndInGame"};

// Folders under the source root whose code is searched for asset names. A name used only in a
// folder outside this list is not checked by the tests below.
const char* const kGameFolders[] = {"game",    "match",   "turrets", "combat",
                                    "enemies", "profile", "frontend"};

// String literals in the game's sources that name an asset of the given kind.
std::set<std::string> literalsInGame(const std::regex& pattern) {
    // The pattern needs one capture group around the name, since group 1 is what gets stored,
    // without its quotes. The set merges repeated uses, so each name is checked once.
    std::set<std::string> names;
    for (const char* folder : kGameFolders) {
        const fs::path dir = fs::path(TURRET_SOURCE_DIR) / folder;
        std::error_code ec;
        // With the error code, a folder that cannot be opened adds no names instead of throwing.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); ++it) {
            const auto ext = it->path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text;
            if (!readWholeFile(it->path().string(), text)) continue;
            // The search runs over raw text, so a quoted name inside a comment counts too, while a
            // name joined together at run time is seen only as its quoted piece: "fnt_hit" + "2"
            // yields just fnt_hit.
            for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
                names.insert((*m)[1].str());
        }
    }
    return names;
}

// Manifest entries give their file relative to the assets folder, so they can be passed here
// unchanged.
std::string assetPath(const std::string& file) {
    return std::string(TURRET_SOURCE_DIR) + "/assets/" + file;
}

TEST(GameAssets, EverySpriteNameIsInTheManifest) {
    // The closing quote must follow the name directly, so a literal holding a dot or slash, such
    // as "sprites.manifest", does not match.
    auto names = literalsInGame(std::regex("\"((?:spr|Spr)[A-Za-z0-9_]*)\""));
    names.erase("spritefont");  // the sprite font is a font, drawn through spr_font_glyphs
    for (const auto& n : names)
        EXPECT_NE(spriteId(n), kNoSprite) << n << " is not in assets/sprites.manifest";
}

TEST(GameAssets, EverySpriteFileExistsAndParsesAtItsSize) {
    // The manifest as built, without sprites other tests add for themselves.
    SpriteManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.parse(embeddedSpriteManifest(), error)) << error;
    // Count the files before checking them: a tree with none skips the test, but one with even a
    // single file must have them all, and the first missing one fails below.
    int present = 0;
    for (int id = 0; id < manifest.count(); ++id)
        present += fs::is_regular_file(assetPath(manifest.info(id).file));
    if (present == 0) GTEST_SKIP() << "no sprite art in this tree yet (assets/sprites is empty)";
    for (int id = 0; id < manifest.count(); ++id) {
        const SpriteInfo& s = manifest.info(id);
        const std::string path = assetPath(s.file);
        ASSERT_TRUE(fs::is_regular_file(path)) << s.name << ": " << s.file << " is missing";
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << path;
        // A sprite's frames lie side by side in one image, so the requested width is all frames
        // together: 4 frames of 32x32 load as 128x32. The loader leaves the stream open, hence the
        // close right after, ahead of any assertion that could return.
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, s.frames * s.width, s.height);
        SDL_RWclose(rw);
        ASSERT_NE(surface, nullptr) << s.name << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, s.frames * s.width) << s.name;
        EXPECT_EQ(surface->h, s.height) << s.name;
        SDL_FreeSurface(surface);
    }
}

TEST(GameAssets, EveryFontHasAFaceOnThisMachine) {
    auto names = literalsInGame(std::regex("\"(fnt_[A-Za-z0-9_]*)\""));
    // Adding the table's own names also covers fonts that no source names literally, while a name
    // found in the sources but absent from the table fails the lookup below.
    for (const auto& f : fontTable()) names.insert(f.name);
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& n : names) {
        const FontFace* face = findFontFace(n);
        ASSERT_NE(face, nullptr) << n << " is not in the font table";
        FontFile file = locateFontFile(*face);
        // A substitute face fails here even if it opens. Opening is still tried, at the size with
        // its fraction dropped, so both results are reported.
        EXPECT_TRUE(file.exact) << n << ": no " << face->family << " " << face->style
                                << " installed (fonts-dejavu-core, fonts-league-spartan)";
        TTF_Font* font = TTF_OpenFont(file.path.c_str(), static_cast<int>(face->size));
        EXPECT_NE(font, nullptr) << n << ": " << file.path;
        // Fonts have to be closed before TTF_Quit shuts the library down.
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(GameAssets, DamageNumberFontsGrowWithTheTier) {
    double last = 0;
    for (int tier = 1; tier <= 11; ++tier) {
        // Tier 1 has no number in its name; tiers 2 to 11 are fnt_hit2 to fnt_hit11.
        const FontFace* f = findFontFace(tier == 1 ? "fnt_hit" : "fnt_hit" + std::to_string(tier));
        ASSERT_NE(f, nullptr) << tier;
        // Strictly greater, so two neighbouring tiers of equal size fail, and tier 1 needs a size
        // above 0.
        EXPECT_GT(f->size, last) << tier;
        last = f->size;
    }
}

TEST(GameAssets, EverySoundHasARecipeThatSynthesizes) {
    std::string text, error;
    ASSERT_TRUE(readWholeFile(assetPath("sounds/recipes.txt"), text));
    RecipeBook book;
    ASSERT_TRUE(parseRecipes(text, book, error)) << error;
    auto names = literalsInGame(std::regex("\"(snd[A-Za-z0-9_]*)\""));
    names.insert(std::begin(kNamedSounds), std::end(kNamedSounds));
    for (const auto& n : names) EXPECT_TRUE(book.has(n)) << n << " has no recipe";
    // Goes through the whole book, so recipes that no source asks for must synthesize as well.
    for (const auto& r : book.sounds) {
        auto s = synthesize(r, 22050);
        float peak = 0;
        // The peak is taken on absolute values, so a negative swing counts: samples 0.2 and -0.7
        // give 0.7.
        for (float x : s) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.05f) << r.name << " is silent";
        EXPECT_LE(peak, 1.0f) << r.name;
    }
    for (const auto& m : book.music) {
        auto s = synthesize(m, 22050);
        // The bound is 88200 samples, and a piece of exactly that length fails.
        EXPECT_GT(s.size(), 22050u * 4) << m.name << " is too short to loop as music";
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::abs(x));
        EXPECT_GT(peak, 0.1f) << m.name;
        EXPECT_LE(peak, 1.0f) << m.name;
    }
}

}  // namespace
}  // namespace tr::sdl
