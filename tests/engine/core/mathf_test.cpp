#include "engine/core/mathf.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SmoothDampAngle, HeadsForTheNearestEquivalentOfTheTarget) {
    struct Row {
        float current, target, nearest;
    };
    for (Row r : {Row{350, 10, 370}, Row{10, 350, -10}, Row{0, 750, 30}, Row{0, -190, 170}}) {
        SCOPED_TRACE(r.target);
        float velocity = 0;
        float out = mathf::SmoothDampAngle(r.current, r.target, velocity, 0.12f, 1.0f / 60);
        EXPECT_GT((out - r.current) * (r.nearest - r.current), 0.0f);
        EXPECT_LT(std::fabs(out - r.current), std::fabs(r.nearest - r.current));
        // Settles on the equivalent, not on the target as given.
        for (int i = 0; i < 600; ++i)
            out = mathf::SmoothDampAngle(out, r.target, velocity, 0.12f, 1.0f / 60);
        EXPECT_NEAR(out, r.nearest, 1e-3f);
    }
}

TEST(SmoothDampAngle, AStepPastTheTargetLandsOnItAndStops) {
    // A fast turn toward +90 that would carry past it within the step.
    float velocity = 5000;
    EXPECT_EQ(mathf::SmoothDampAngle(0, 90, velocity, 0.12f, 0.1f), 90.0f);
    EXPECT_EQ(velocity, 0.0f);
    // Turning the other way round the circle: the guard compares with the equivalent, 350 - 20.
    velocity = -5000;
    EXPECT_EQ(mathf::SmoothDampAngle(350, 330, velocity, 0.12f, 0.1f), 330.0f);
    EXPECT_EQ(velocity, 0.0f);
}

}  // namespace
