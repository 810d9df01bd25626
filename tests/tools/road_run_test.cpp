#include "tools/road_run.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_world.hpp"
#include "tools/road_run_buyer.hpp"
#include "tools/road_run_report.hpp"

using content::RoadRunReport;
using content::RoadTier;

namespace {

engine::WorldSettings Seeded() {
    engine::WorldSettings s;
    s.seed = 7;
    return s;
}

// Ten minutes of the road run on a fixed seed, in frames of 0.1 s to keep the test quick; one
// run shared by the tests of the suite.
struct RoadRun : ::testing::Test {
    static inline std::unique_ptr<TempWorld> tw;
    static inline RoadRunReport* report = nullptr;

    static void SetUpTestSuite() {
        tw = std::make_unique<TempWorld>(Seeded());
        content::RoadRunSettings quiet;
        quiet.print = false;
        content::BuildRoadRun(tw->world, quiet);
        tw->world.Run(600, 0.1);
        report = tw->world.FindObjectOfType<RoadRunReport>();
    }
    static void TearDownTestSuite() { tw.reset(); }
    void SetUp() override { ASSERT_NE(report, nullptr); }
};

TEST_F(RoadRun, SpawnsPerTierAgreeWithTheWeights) {
    EXPECT_TRUE(report->WeightsAgree()) << report->Summary();
    // One tick every 0.5 s, give or take the frame each tick lands on.
    int total = 0;
    for (const auto& [name, count] : report->spawns) total += count;
    EXPECT_GT(total, 1100);
    EXPECT_GT(report->TierTotal(RoadTier::Type5), 0);
    EXPECT_GT(report->TierTotal(RoadTier::Type6), 0);
    EXPECT_GT(report->festivalTierSpawns, 0);
}

TEST_F(RoadRun, BuysSeatsEvictsAndHoldsTwoFestivals) {
    const auto& last = report->last;
    EXPECT_GT(last.purchases, 0);
    EXPECT_GT(report->seatings[1], 0);
    EXPECT_GT(report->seatings[2], 0);
    EXPECT_GT(report->evictions, 0);
    EXPECT_GT(report->reachedRoadEnd, 0);
    ASSERT_EQ(report->phases.size(), 4u);
    // Each phase change lands on a frame of 0.1 s, and the overshoot is dropped each time.
    EXPECT_NEAR(report->phases[0].time, 150, 0.5);
    EXPECT_TRUE(report->phases[0].festival);
    EXPECT_NEAR(report->phases[1].time, 240, 0.5);
    EXPECT_FALSE(report->phases[1].festival);
    EXPECT_NEAR(report->phases[2].time, 390, 0.5);
    EXPECT_LE(last.homeMemes, 5u);
}

TEST(RoadRunScene, IsInTheSceneList) {
    TempWorld tw;
    content::RegisterRoadRun(tw.world);
    ASSERT_TRUE(tw.world.HasScene(content::kRoadRunScene));
    EXPECT_EQ(tw.world.SceneName(content::kRoadRunScene), "RoadRun");
}

}  // namespace
