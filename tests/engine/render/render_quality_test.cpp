// The renderer's quality: slow frames switch shadows off for good, a stall alone does not, and
// the choice survives a restart.
#include "engine/render/render_quality.hpp"

#include <gtest/gtest.h>

#include "engine/platform/preference_store.hpp"
#include "support/temp_world.hpp"

using engine::RenderQuality;

namespace {

void Frames(RenderQuality& q, int n, double ms) {
    for (int i = 0; i < n; ++i) q.RecordFrame(ms);
}

}  // namespace

TEST(RenderQuality, SlowFramesTurnShadowsOffAndTheChoiceIsKept) {
    TempDir dir;
    {
        engine::World world({.dataDir = dir.path()});
        auto& q = world.Service<RenderQuality>();
        EXPECT_TRUE(q.shadows());
        // Fast frames, a scene load's stall and a window slow only half the time keep shadows.
        Frames(q, RenderQuality::kWindowFrames * 3, 16);
        Frames(q, 3, 2000);
        Frames(q, RenderQuality::kWindowFrames / 2, 60);
        Frames(q, RenderQuality::kWindowFrames / 2, 16);
        EXPECT_TRUE(q.shadows());
        Frames(q, RenderQuality::kWindowFrames, 60);
        EXPECT_FALSE(q.shadows());
        EXPECT_EQ(world.Service<engine::PreferenceStore>().GetInt(RenderQuality::kPrefKey, -1), 0);
    }
    engine::World again({.dataDir = dir.path()});
    EXPECT_FALSE(again.Service<RenderQuality>().shadows());
}

TEST(RenderQuality, AComparisonRunTalliesEachSettingAndStoresNothing) {
    TempWorld t;
    auto& q = t.world.Service<RenderQuality>();
    q.autoLow = false;
    Frames(q, 10, 60);
    q.SetShadows(false, false);
    Frames(q, 10, 20);
    Frames(q, 1, 5000);
    EXPECT_EQ(q.withShadows().frames, 10);
    EXPECT_DOUBLE_EQ(q.withShadows().average(), 60);
    EXPECT_EQ(q.low().frames, 10);
    EXPECT_DOUBLE_EQ(q.low().average(), 20);
    EXPECT_FALSE(t.world.Service<engine::PreferenceStore>().HasKey(RenderQuality::kPrefKey));
}
