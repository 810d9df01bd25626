// The frame loop the browser drives one turn at a time: frames until one says stop, then the
// finish exactly once, and nothing that the frames hold is kept alive after it.
#include "app/frame_loop.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counters {
    int frames = 0;
    int finishes = 0;
};

TEST(FrameLoop, FramesUntilStopThenOneFinishWithItsCode) {
    Counters c;
    auto held = std::make_shared<int>(0);  // stands for the World the frames own
    std::weak_ptr<int> watch = held;
    app::FrameLoop loop([&c, held] { return ++c.frames < 3; },
                        [&c, held] {
                            ++c.finishes;
                            return 7;
                        });
    held.reset();  // the loop alone holds it now, as in the browser
    EXPECT_TRUE(loop.Tick());
    EXPECT_TRUE(loop.Tick());
    EXPECT_FALSE(loop.finished());
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(loop.Tick());
    EXPECT_TRUE(loop.finished());
    EXPECT_EQ(loop.exitCode(), 7);
    EXPECT_EQ(c.frames, 3);
    EXPECT_EQ(c.finishes, 1);
    EXPECT_TRUE(watch.expired()) << "finishing frees what the frames held";
    EXPECT_FALSE(loop.Tick()) << "a late call from the page runs nothing";
    EXPECT_EQ(c.frames, 3);
    EXPECT_EQ(c.finishes, 1);
}

TEST(FrameLoop, RunFramesOnTheDesktopReturnsTheFinishCode) {
    Counters c;
    int code = app::RunFrames([&c] { return ++c.frames < 5; },
                              [&c] {
                                  ++c.finishes;
                                  return 3;
                              });
    EXPECT_EQ(code, 3);
    EXPECT_EQ(c.frames, 5);
    EXPECT_EQ(c.finishes, 1);
    // A loop whose first frame stops still finishes, and an absent finish means success.
    EXPECT_EQ(app::RunFrames([] { return false; }, nullptr), 0);
}

}  // namespace
