// The executable's command line: every option's value, defaults and the refusals.
#include <gtest/gtest.h>

#include "app/command_line.hpp"

using app::ParseCommandLine;

TEST(CommandLineTest, DefaultsWithoutArguments) {
    auto r = ParseCommandLine(std::vector<std::string>{});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    // These must be unset, not merely zero: an optional holding 0 seconds or scene 0 would still
    // test true and fail here.
    EXPECT_FALSE(r.options.seconds || r.options.frames || r.options.seed || r.options.scene ||
                 r.options.online || r.options.shadows || r.options.compareShadows || r.options.memes);
}

TEST(CommandLineTest, EveryOptionTakesItsValue) {
    // One long list mixes switches without a value, such as --headless and --offline, with options
    // that take one. An option that consumed one argument too many or too few would upset those
    // after it.
    auto r = ParseCommandLine(std::vector<std::string>{
        "--headless", "--seconds", "2.5", "--frames", "60", "--seed", "18446744073709551615",
        "--data-dir", "saves dir", "--scene", "100", "--size", "640x480", "--screenshot", "out.png",
        "--offline", "--locale", "de_DE", "--shadows", "off", "--compare-shadows", "--memes", "10000"});
    // Asserted rather than expected, because the lines below dereference optionals that a failed
    // parse might leave empty.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(*o.frames, 60);
    // This is 2^64 - 1, the largest unsigned 64-bit number; reading it as a signed integer or
    // through a double would not give it back exactly.
    EXPECT_EQ(*o.seed, 18446744073709551615ull);
    // The space stays in the value, since an argument is taken whole and not split again.
    EXPECT_EQ(o.dataDir, "saves dir");
    EXPECT_EQ(*o.scene, 100);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.online, false);
    EXPECT_EQ(o.locale, "de_DE");
    EXPECT_EQ(o.shadows, false);
    EXPECT_TRUE(o.compareShadows);
    EXPECT_EQ(o.memes, 10000);
}

TEST(CommandLineTest, LastOfOnlineAndOfflineWins) {
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--offline", "--online"}).options.online, true);
}

// Compares the complete message, so any change of wording or limit has to be made here too. The
// cases include a missing value, text after a number (1x), numbers too big for their type (1e400),
// non-finite ones (inf, nan) and 100001, one past the limit for --memes.
TEST(CommandLineTest, RefusesBadValues) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "ten"}, "--seconds wants a number of seconds from 0 to 10000000, not 'ten'"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds from 0 to 10000000, not '-1'"},
        {{"--seconds", "inf"}, "--seconds wants a number of seconds from 0 to 10000000, not 'inf'"},
        {{"--seconds", "nan"}, "--seconds wants a number of seconds from 0 to 10000000, not 'nan'"},
        {{"--seconds", "1e400"}, "--seconds wants a number of seconds from 0 to 10000000, not '1e400'"},
        {{"--seconds", "20000000"}, "--seconds wants a number of seconds from 0 to 10000000, not '20000000'"},
        {{"--frames", "1.5"}, "--frames wants a whole number from 0 to 600000000, not '1.5'"},
        {{"--frames", "99999999999999999999"}, "--frames wants a whole number from 0 to 600000000, not '99999999999999999999'"},
        {{"--scene", "99999999999"}, "--scene wants a scene number, not '99999999999'"},
        {{"--seed", "-3"}, "--seed wants a whole number, not '-3'"},
        {{"--scene", "1x"}, "--scene wants a scene number, not '1x'"},
        {{"--size", "1280"}, "--size wants WIDTHxHEIGHT, not '1280'"},
        {{"--size", "0x720"}, "--size wants WIDTHxHEIGHT, not '0x720'"},
        {{"--size", "x720"}, "--size wants WIDTHxHEIGHT, not 'x720'"},
        {{"--shadows", "yes"}, "--shadows wants on or off, not 'yes'"},
        {{"--memes", "-1"}, "--memes wants a whole number from 0 to 100000, not '-1'"},
        {{"--memes", "100001"}, "--memes wants a whole number from 0 to 100000, not '100001'"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

// The list is kept by hand: a new option missing from the help goes unnoticed until it is added
// here. Searching for --shadows is not satisfied by --compare-shadows, which has only one dash
// before that word.
TEST(CommandLineTest, HelpListsEveryOption) {
    std::string help = app::UsageText();
    for (const char* o : {"--help", "--headless", "--seconds", "--frames", "--seed", "--data-dir",
                          "--scene", "--size", "--screenshot", "--online", "--offline", "--locale",
                          "--shadows", "--compare-shadows", "--memes"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}
