/*
 * Steps a small World at 60 frames a second and checks four road components by the transforms and
 * line points they leave behind. The leg swing and the house marker are sampled at the turning
 * points of their motion, the ping against a formula in world time, and the arrow's line after its
 * ends move or vanish. Each test builds its own World, so clocks and running tweens never carry
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/tween.hpp"
#include "engine/render/line_renderer.hpp"
#include "road/anime_point_house.hpp"
#include "road/arrow.hpp"
#include "road/leg_swing.hpp"
#include "road/ping_animation.hpp"
#include "support/temp_world.hpp"

using engine::Quat;
using engine::Vec3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Signed pitch: a leg swung back may read as 330 degrees, which the difference from zero turns
// into -30.
float PitchOf(const engine::Transform& t) {
    return engine::mathf::DeltaAngle(0.0f, t.localEulerAngles().x);
}

TEST(LegSwing, HalfSwingThenEndlessOppositeYoyo) {
    TempWorld tw;
    auto& body = tw.world.CreateObject("Meme");
    auto& left = tw.world.CreateObject("L", &body.transform()).transform();
    auto& right = tw.world.CreateObject("R", &body.transform()).transform();
    auto& swing = body.AddComponent<game::LegSwing>();
    swing.leftLeg = &left;
    swing.rightLeg = &right;
    tw.world.Step(kFrame);  // starts: the first half swing begins
    struct Row {
        double until;
        float left;
    };
    // Extremes at 0.5 s, then every full swing of 1 s.
    for (Row row : {Row{0.5, 30}, Row{1.5, -30}, Row{2.5, 30}, Row{3.5, -30}}) {
        // Rows hold absolute times while Run takes a duration, so the time already spent is
        // subtracted, the starting step included.
        tw.world.Run(row.until - tw.world.time().time, kFrame);
        EXPECT_NEAR(PitchOf(left), row.left, 0.5f) << row.until;
        EXPECT_NEAR(PitchOf(right), -row.left, 0.5f) << row.until;
    }
}

TEST(AnimePointHouse, BobsUpAndBackThenRestartsAndStopsWhenDestroyed) {
    TempWorld tw;
    auto& marker = tw.world.CreateObject("Marker");
    marker.transform().SetPosition({0, 1, 0});
    marker.AddComponent<game::AnimePointHouse>();
    tw.world.Step(kFrame);
    struct Row {
        double until;
        float y;
    };
    for (Row row : {Row{1.0, 1.5f}, Row{2.0, 1.0f}, Row{3.0, 1.5f}}) {
        tw.world.Run(row.until - tw.world.time().time, kFrame);
        EXPECT_NEAR(marker.transform().position().y, row.y, 0.01f) << row.until;
    }
    auto& tweens = tw.world.Service<engine::Tweens>();
    // Restarting must not pile up tweens: after three legs there is still one.
    EXPECT_EQ(tweens.activeCount(), 1);
    tw.world.Destroy(marker);
    tw.world.Step(kFrame);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST(PingAnimation, RocksAboutWorldZOnlyWithGameTime) {
    TempWorld tw;
    auto& obj = tw.world.CreateObject("Ping");
    // Begins pitched and yawed, so the match below shows the whole rotation is replaced, not added
    // to.
    obj.transform().SetRotation(Quat::Euler(20, 40, 0));
    obj.AddComponent<game::PingAnimation>();
    for (double t : {0.3, 0.9, 2.0}) {
        tw.world.Run(t - tw.world.time().time, kFrame);
        // Uses the World's own clock, since Run may not land exactly on t. At 2 s: 30 * sin(4),
        // about -22.7 degrees.
        float expected = 30.0f * std::sin(static_cast<float>(tw.world.time().time) * 2.0f);
        EXPECT_EQ(obj.transform().rotation(), Quat::Euler(0, 0, expected)) << t;
    }
}

TEST(Arrow, LineFollowsBothEndsAndWaitsWithoutThem) {
    TempWorld tw;
    auto& a = tw.world.CreateObject("A");
    auto& b = tw.world.CreateObject("B");
    auto& obj = tw.world.CreateObject("Arrow");
    auto& line = obj.AddComponent<engine::LineRenderer>();
    // Off beforehand, so that finding it on later proves the arrow enabled it.
    line.SetEnabled(false);
    auto& arrow = obj.AddComponent<game::Arrow>();
    arrow.startObject = &a;
    arrow.endObject = &b;
    a.transform().SetPosition({1, 2, 3});
    b.transform().SetPosition({4, 5, 6});
    tw.world.Step(kFrame);
    ASSERT_EQ(arrow.lineRenderer.get(), &line);
    EXPECT_TRUE(line.enabled());
    ASSERT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), (Vec3{1, 2, 3}));
    EXPECT_EQ(line.GetPosition(1), (Vec3{4, 5, 6}));

    b.transform().SetPosition({7, 0, 0});
    tw.world.Step(kFrame);
    EXPECT_EQ(line.GetPosition(1), (Vec3{7, 0, 0}));

    tw.world.Destroy(b);
    tw.world.Step(kFrame);
    a.transform().SetPosition({0, 0, 0});
    tw.world.Step(kFrame);
    // With one end gone the line keeps its last points, though A has moved to the origin.
    EXPECT_EQ(line.GetPosition(0), (Vec3{1, 2, 3}));
}

}  // namespace
