// The compiled-in text formats: roads and the sprite manifest. Each accepts what the game
// ships, and a malformed line is refused with its line number rather than read half-way.
#include <gtest/gtest.h>

#include <string>

#include "runtime/draw/sprites.h"
#include "runtime/world/road.h"

namespace {

// One row of either format's table. The result and the message are checked separately, so a
// refusal with the wrong reason fails too.
struct FormatCase {
    const char* what;
    const char* text;
    bool ok;
    const char* error;  // a part of the message when refused
};

TEST(RoadFormat, AcceptsRoadsAndRefusesMalformedLines) {
    // Points are split at white space, so "1, 2" falls apart and "1," is left without its second
    // number. That row has a good road first, which shows that the line number is counted and not
    // fixed at 1.
    const FormatCase cases[] = {
        {"one road", "r 0,0 10,0\n", true, ""},
        {"comments, blank lines and negatives", "# roads\n\n  \nr -5,2.5 10,-3 7,7\n", true, ""},
        {"windows line ends", "r 0,0 10,0\r\n", true, ""},
        {"a single point", "r 0,0\n", false, "line 1: a road needs two points"},
        {"a name alone", "x\n", false, "line 1: a road needs two points"},
        {"space after the comma", "r 0,0 1,1\nq 1, 2 3,4\n", false, "line 2: bad point '1,'"},
        {"no comma", "r 0;0 1,1\n", false, "bad point '0;0'"},
        {"not a number", "r a,b 1,1\n", false, "bad point 'a,b'"},
    };
    for (const auto& c : cases) {
        // Each row gets an empty set of roads, so nothing read for one row can affect the next.
        tr::Roads roads;
        std::string error;
        EXPECT_EQ(roads.parse(c.text, error), c.ok) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(RoadFormat, ReadsPointsInOrderAndALaterRoadOfTheSameNameWins) {
    tr::Roads roads;
    std::string error;
    // The second "a" replaces the first whole and adds no points to it. Its two legs of 5 give a
    // length of 10, where the first "a" would give 50.
    ASSERT_TRUE(roads.parse("a 0,0 30,40\nb 1,1 2,2\na 0,0 0,5 5,5\n", error)) << error;
    const tr::Road& a = roads.get(roads.find("a"));
    ASSERT_EQ(a.points().size(), 3u);
    EXPECT_DOUBLE_EQ(a.points()[1].y, 5);
    EXPECT_DOUBLE_EQ(a.length(), 10);
    EXPECT_EQ(roads.find("nowhere"), tr::kNoRoad);
}

TEST(RoadFormat, TheGamesOwnRoadsParse) {
    tr::Roads roads;
    std::string error;
    // On failure the parser's message names the bad line of the built-in text.
    EXPECT_TRUE(roads.parse(tr::embeddedRoads(), error)) << error;
}

TEST(SpriteManifestFormat, AcceptsSpritesAndRefusesMalformedLines) {
    // The columns are name, frames, width, height, origin x and y, box left, top, right and
    // bottom, then the file. Frames, width and height must be at least 1, while the origin and box
    // may be 0. The origin may also be a fraction.
    const FormatCase cases[] = {
        {"one sprite", "s 2 32 16 16 8 1 2 30 14 sprites/s.svg\n", true, ""},
        {"comments and indented blank lines", "# x\n   \n\t# y\ns 1 1 1 0 0 0 0 0 0 f\n", true, ""},
        {"fractional origin", "s 1 3 3 1.5 1.5 0 0 2 2 f\n", true, ""},
        {"a field missing", "s 1 1 1 0 0 0 0 0 0\n", false, "line 1: malformed"},
        {"no frames", "ok 1 1 1 0 0 0 0 0 0 f\ns 0 1 1 0 0 0 0 0 0 f\n", false,
         "line 2: malformed"},
        {"no width", "s 1 0 1 0 0 0 0 0 0 f\n", false, "malformed"},
        {"no height", "s 1 1 0 0 0 0 0 0 0 f\n", false, "malformed"},
        {"a word for a number", "s one 1 1 0 0 0 0 0 0 f\n", false, "malformed"},
    };
    for (const auto& c : cases) {
        tr::SpriteManifest m;
        std::string error;
        // A refused line must fail the whole parse, even when a good line came before it, as in
        // the row without frames.
        EXPECT_EQ(m.parse(c.text, error), c.ok) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SpriteManifestFormat, ReadsEveryFieldAndALaterLineReplacesTheSprite) {
    tr::SpriteManifest m;
    std::string error;
    ASSERT_TRUE(
        m.parse("s 2 32 16 16 8 1 2 30 14 a.svg\nt 1 1 1 0 0 0 0 0 0 t.svg\n"
                "s 3 32 16 16 8 1 2 30 14 b.svg\n",
                error))
        << error;
    // Three lines but two sprites, since the second "s" takes the place of the first.
    EXPECT_EQ(m.count(), 2);
    const tr::SpriteInfo& s = m.info(m.find("s"));
    // The frame count and the file name are what differ between the two "s" lines, so these two
    // checks show that the later one won. The others check that each column reaches its own field.
    EXPECT_EQ(s.frames, 3);
    EXPECT_EQ(s.width, 32);
    EXPECT_EQ(s.height, 16);
    EXPECT_DOUBLE_EQ(s.originX, 16);
    EXPECT_DOUBLE_EQ(s.originY, 8);
    EXPECT_EQ(s.boxLeft, 1);
    EXPECT_EQ(s.boxTop, 2);
    EXPECT_EQ(s.boxRight, 30);
    EXPECT_EQ(s.boxBottom, 14);
    EXPECT_EQ(s.file, "b.svg");
    // An unknown name gives the marker value, not the index of some other sprite.
    EXPECT_EQ(m.find("missing"), tr::kNoSprite);
}

}  // namespace
