// The executable's headless path: steps at 60 Hz for the asked frames and prints the summary.
#include <gtest/gtest.h>

#include "app/game_run.hpp"
#include "support/temp_world.hpp"

// Calls app::RunGame inside the test process on a temporary data folder, with one output stream
// captured, then checks the returned code and the printed text.
TEST(HeadlessRunTest, RunsTheDefaultSceneAndPrintsTheSummary) {
    TempDir dir;
    app::Options o;
    o.headless = true;
    o.frames = 90;
    o.seed = 7;
    o.dataDir = dir.path();
    testing::internal::CaptureStdout();
    int code = app::RunGame(o);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test: 90 frames at 60 a second give 1.50.
    EXPECT_EQ(out.rfind("headless: 90 frames, 1.50 game seconds, ", 0), 0u) << out;
    EXPECT_NE(out.find("objects alive"), std::string::npos) << out;
}

TEST(HeadlessRunTest, AnUnknownSceneIsRefused) {
    TempDir dir;
    app::Options o;
    o.headless = true;
    o.scene = 9999;
    o.dataDir = dir.path();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunGame(o), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "memeroad: there is no scene 9999\n");
}
