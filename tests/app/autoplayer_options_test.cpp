// The scripted player's two options: the switch and the chart's path, which needs a value.
#include <gtest/gtest.h>

#include "app/command_line.hpp"

using app::ParseCommandLine;

TEST(AutoplayerOptions, TheSwitchAndTheChartPath) {
    auto r = ParseCommandLine(std::vector<std::string>{"--autoplayer", "--plot", "out/pace.svg"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.autoplayer);
    EXPECT_EQ(r.options.plot, "out/pace.svg");
    EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{}).options.autoplayer);
    EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--plot"}).error, "--plot needs a value");
    std::string help = app::UsageText();
    EXPECT_NE(help.find("--autoplayer"), std::string::npos);
    EXPECT_NE(help.find("--plot"), std::string::npos);
}
