// The sun's shadow box: it covers the square around the focus and the casters above it, and
// it moves in whole texels, so shadows do not crawl while the camera glides.
#include "engine/render/shadow_frame.hpp"

#include <gtest/gtest.h>

#include <cmath>

using engine::FitShadowFrame;
using engine::Vec3;

namespace {

constexpr int kMap = 1024;
constexpr float kRadius = 32, kDepth = 80;

bool Inside(Vec3 ndc) {
    return std::fabs(ndc.x) <= 1 && std::fabs(ndc.y) <= 1 && std::fabs(ndc.z) <= 1;
}

}  // namespace

TEST(ShadowFrame, CoversTheFocusSquareAndTheCastersAboveIt) {
    for (Vec3 light : {Vec3{-0.35f, -0.8f, 0.45f}, Vec3{0, -1, 0}, Vec3{0.9f, -0.3f, 0}}) {
        Vec3 focus{12, 0, -40};
        auto frame = FitShadowFrame(light, focus, kRadius, kDepth, kMap);
        Vec3 centre = frame.viewProj.MultiplyPoint(focus);
        EXPECT_NEAR(centre.x, 0, 2.0f / kMap) << light.y;
        EXPECT_NEAR(centre.y, 0, 2.0f / kMap) << light.y;
        // A tall caster toward the sun still lands in the box's depth range.
        EXPECT_TRUE(
            Inside(frame.viewProj.MultiplyPoint(focus - light.Normalized() * (kDepth * 0.9f))));
        Vec3 across = Vec3::Cross(light.Normalized(), Vec3{0, 0, 1}).Normalized();
        if (across.SqrMagnitude() < 0.5f) across = Vec3{1, 0, 0};
        EXPECT_TRUE(Inside(frame.viewProj.MultiplyPoint(focus + across * (kRadius * 0.9f))))
            << light.y;
        EXPECT_FALSE(Inside(frame.viewProj.MultiplyPoint(focus + across * (kRadius * 1.6f))))
            << light.y;
    }
}

TEST(ShadowFrame, MovesInWholeTexels) {
    Vec3 light{-0.35f, -0.8f, 0.45f};
    Vec3 fixed{3, 0, 5};
    float texel = 2.0f / kMap;
    Vec3 first = FitShadowFrame(light, {}, kRadius, kDepth, kMap).viewProj.MultiplyPoint(fixed);
    for (float step : {0.01f, 0.023f, 0.05f, 0.31f, 1.7f}) {
        Vec3 moved = FitShadowFrame(light, {step, 0, step * 0.5f}, kRadius, kDepth, kMap)
                         .viewProj.MultiplyPoint(fixed);
        for (float d : {moved.x - first.x, moved.y - first.y}) {
            float texels = d / texel;
            EXPECT_NEAR(texels, std::round(texels), 0.02f) << step;
        }
    }
}
