// Every sprite of the manifest must have its art file, sized as a strip of its frames, and use
// only what the game's SVG rasterizer draws; a mismatch would show as stretched or blank art.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "runtime/draw/sprites.h"

namespace {

std::optional<std::string> readAsset(const std::string& file) {
    std::ifstream in(std::string(TURRET_ASSET_DIR) + "/" + file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of one attribute of the root <svg> element, or "" when it is missing.
std::string rootAttribute(const std::string& svg, const std::string& name) {
    auto start = svg.find("<svg");
    if (start == std::string::npos) return "";
    auto end = svg.find('>', start);
    std::string tag = svg.substr(start, end - start);
    std::smatch m;
    if (std::regex_search(tag, m, std::regex("\\s" + name + "=\"([^\"]*)\""))) return m[1];
    return "";
}

TEST(SpriteArt, EveryStripHasTheManifestSize) {
    const auto& manifest = tr::sprites();
    ASSERT_GT(manifest.count(), 0);
    for (int id = 0; id < manifest.count(); ++id) {
        const auto& s = manifest.info(id);
        SCOPED_TRACE(s.name);
        auto svg = readAsset(s.file);
        ASSERT_TRUE(svg.has_value()) << "missing " << s.file;
        const std::string width = std::to_string(s.frames * s.width);
        const std::string height = std::to_string(s.height);
        EXPECT_EQ(rootAttribute(*svg, "width"), width);
        EXPECT_EQ(rootAttribute(*svg, "height"), height);
        EXPECT_EQ(rootAttribute(*svg, "viewBox"), "0 0 " + width + " " + height);
    }
}

TEST(SpriteArt, UsesOnlyWhatTheRasterizerDraws) {
    // Text, effects, clipping, embedded pictures, patterns, references and stylesheets are
    // not drawn by the game's loader, so art relying on them would show wrong in play.
    const char* forbidden[] = {"<text",    "<filter", "<mask", "<clipPath",      "<image",
                               "<pattern", "<style",  "<use",  "<foreignObject", "<tspan"};
    const auto& manifest = tr::sprites();
    for (int id = 0; id < manifest.count(); ++id) {
        const auto& s = manifest.info(id);
        auto svg = readAsset(s.file);
        if (!svg) continue;  // reported by the size test
        for (const char* tag : forbidden) {
            EXPECT_EQ(svg->find(tag), std::string::npos) << s.name << " uses " << tag;
        }
    }
}

TEST(SpriteArt, GlyphSheetCoversPrintableAscii) {
    // The sprite font maps frame i to character 33 + i, so '!' to '~' needs 94 frames.
    auto id = tr::spriteId("spr_font_glyphs");
    ASSERT_NE(id, tr::kNoSprite);
    EXPECT_EQ(tr::sprites().info(id).frames, '~' - '!' + 1);
}

}  // namespace
