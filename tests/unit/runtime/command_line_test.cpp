// The command line: every option read into its field, and a bad one refused with a message
// that names it.
#include "runtime/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a program name in front, as main receives it, so each test lists only its options. The
// vector comes by value, so the insert leaves the caller's table alone. Unlike main's argv, the
// array has no null after its last entry: the parser must stop at the count.
bool parse(std::vector<const char*> args, tr::CommandLine& out, std::string& error) {
    args.insert(args.begin(), "turret-road");
    return tr::parseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}

// All the options share one call, so each must take exactly its own values: a value left over
// would be read as an option and refused, as the bare "headless" is in the refusal test.
TEST(CommandLine, ReadsEveryOption) {
    tr::CommandLine cl;
    std::string error;
    ASSERT_TRUE(parse({"--headless",      "--seed",   "42",         "--os",         "android",
                       "--device",        "phone",    "--data-dir", "/d",           "--script",
                       "s.txt",           "--screen", "rm_easy2",   "--fullscreen", "--software",
                       "--measure",       "--frames", "120",        "--screenshot", "x.png",
                       "--bench-sprites", "300",      "--window",   "1600x960"},
                      cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.seed, 42u);
    // Kept apart from the number because 0 is a valid seed and could not also mean that none was
    // given.
    EXPECT_TRUE(cl.seedGiven);
    EXPECT_EQ(cl.os, tr::Os::Android);
    EXPECT_EQ(cl.device, tr::DeviceClass::Phone);
    EXPECT_EQ(cl.dataDir, "/d");
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.screen, "rm_easy2");
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_TRUE(cl.software);
    EXPECT_TRUE(cl.measure);
    EXPECT_EQ(cl.frames, 120);
    EXPECT_EQ(cl.screenshot, "x.png");
    EXPECT_EQ(cl.benchSprites, 300);
    EXPECT_EQ(cl.windowWidth, 1600);
    EXPECT_EQ(cl.windowHeight, 960);
    EXPECT_FALSE(cl.help);
}

TEST(CommandLine, DefaultsWithoutOptionsAndHelpInBothSpellings) {
    tr::CommandLine cl;
    std::string error;
    ASSERT_TRUE(parse({}, cl, error));
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.seedGiven);
    EXPECT_EQ(cl.os, tr::Os::Other);
    // No accepted --window gives 0, as widths below 80 are refused, so 0 can stand for a size not
    // asked for.
    EXPECT_EQ(cl.windowWidth, 0);
    for (const char* h : {"--help", "-h"}) {
        // A new object each turn, so that help set by the first spelling cannot make the second
        // pass.
        tr::CommandLine c;
        EXPECT_TRUE(parse({h}, c, error)) << h;
        EXPECT_TRUE(c.help) << h;
    }
}

TEST(CommandLine, RefusesBadOptionsAndValues) {
    struct Case {
        std::vector<const char*> args;
        // A part of the message, looked for anywhere in it, so a row may stop before the quoted
        // value or the range.
        const char* error;
    };
    // The window rows sit just outside the range: 79 and 47 are one below the smallest sides,
    // 16385 one above the largest. 2e7 would be twice the --frames limit, and 1e20 is past 64
    // bits, even if exponents were read.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--headless", "--screen"}, "--screen needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        {{"--seed", "1.5"}, "--seed takes a whole number"},
        {{"--seed", "banana"}, "--seed takes a whole number"},
        {{"--seed", "1e20"}, "--seed takes a whole number"},
        {{"--os", "windows"}, "--os takes other, ios or android, not 'windows'"},
        {{"--device", "tablet"}, "--device takes phone or other"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--frames", "2e7"}, "--frames takes a whole number"},
        {{"--frames", "0"}, "--frames takes a whole number from 1 to 10000000, not '0'"},
        {{"--bench-sprites", "many"}, "--bench-sprites takes a whole number"},
        {{"--bench-sprites", "10001"}, "--bench-sprites takes a whole number from 0 to 10000"},
        {{"--data-dir", ""}, "--data-dir takes a folder, not an empty name"},
        {{"--window", "1600"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "1600x960x"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "1600*960"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "79x480"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "800x47"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "16385x480"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "99999999999x480"}, "--window takes WIDTHxHEIGHT"},
    };
    for (const auto& c : cases) {
        tr::CommandLine cl;
        std::string error;
        EXPECT_FALSE(parse(c.args, cl, error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }
}

TEST(CommandLine, AcceptsTheEdgesOfEachRange) {
    tr::CommandLine cl;
    std::string error;
    ASSERT_TRUE(parse({"--seed", "0", "--frames", "10000000", "--window", "80x48"}, cl, error))
        << error;
    EXPECT_EQ(cl.seed, 0u);
    EXPECT_TRUE(cl.seedGiven);
    EXPECT_EQ(cl.frames, 10000000);
    EXPECT_EQ(cl.windowWidth, 80);
    EXPECT_EQ(cl.windowHeight, 48);
    // The same object is parsed into again, so after each call only fields named in that call are
    // checked.
    ASSERT_TRUE(parse({"--window", "16384x16384"}, cl, error)) << error;
    ASSERT_TRUE(parse({"--frames", "1", "--bench-sprites", "10000"}, cl, error)) << error;
    EXPECT_EQ(cl.benchSprites, 10000);
    ASSERT_TRUE(parse({"--seed", "18446744073709551615"}, cl, error)) << error;
    // This is 2^64 - 1, the largest 64-bit seed. Reading it through a double would round it up to
    // 2^64, and a signed 64-bit integer cannot hold it.
    EXPECT_EQ(cl.seed, 18446744073709551615u);
}

}  // namespace
