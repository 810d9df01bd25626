// The cop car through a stepped World: constant speed to each waypoint, the normalised turn
// toward the last passed waypoint's orientation, the loop's wrap, and scenes that get it wrong.
#include "rivals/cop_npc.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/world.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr double kFrame = 0.02;

struct Waypoint {
    Vec3 position;
    float yaw;
};

class CopPatrol : public ::testing::Test {
  protected:
    TempWorld tw;
    engine::World& world = tw.world;

    CopNPC& BuildCop(const std::vector<Waypoint>& route, int limit, float speed,
                     Quat start = Quat::Identity()) {
        world.BeginBuild();
        engine::GameObject& car = world.CreateObject("CopCar");
        car.transform().SetRotation(start);
        auto& cop = car.AddComponent<CopNPC>();
        for (size_t i = 0; i < route.size(); ++i) {
            engine::GameObject& p = world.CreateObject("Waypoint" + std::to_string(i));
            p.transform().SetPositionAndRotation(route[i].position,
                                                 Quat::Euler(0, route[i].yaw, 0));
            cop.points.emplace_back(p.transform());
        }
        cop.limitPoint = static_cast<std::int8_t>(limit);
        cop.speed = speed;
        world.EndBuild();
        return cop;
    }

    // Steps `frames` frames, recording the index of each waypoint passed.
    std::vector<int> Passes(CopNPC& cop, int frames) {
        std::vector<int> passed;
        for (int f = 0; f < frames; ++f) {
            int before = cop.point;
            world.Step(kFrame);
            // An index past the waypoints is only ever reset, never passed.
            if (cop.point != before && before < static_cast<int>(cop.points.size()))
                passed.push_back(before);
        }
        return passed;
    }
};

// A square of side 10 with each corner facing a different way.
const std::vector<Waypoint> kSquare = {
    {{10, 0, 0}, 90}, {{10, 0, 10}, 0}, {{0, 0, 10}, 270}, {{0, 0, 0}, 180}};

TEST_F(CopPatrol, DrivesAtConstantSpeedAndPassesEachWaypointWithinReach) {
    // 4 units per second, 0.08 per frame.
    CopNPC& cop = BuildCop(kSquare, 3, 4.0f);
    engine::Transform& car = cop.transform();
    Vec3 last = car.position();
    std::vector<int> passFrames;
    for (int f = 1; f <= 500; ++f) {
        int before = cop.point;
        world.Step(kFrame);
        // The same stride on straight stretches and through the corners alike.
        EXPECT_NEAR(Vec3::Distance(last, car.position()), 0.08f, 1e-4f) << "frame " << f;
        last = car.position();
        if (cop.point != before) {
            passFrames.push_back(f);
            EXPECT_LT(Vec3::Distance(car.position(), kSquare[before].position),
                      CopNPC::kArriveDistance);
        }
    }
    // 9.76 of the first 10 units brings the car within 0.3 (frame 122); every later side starts
    // 0.24 short of its corner and ends the same, so each takes 122 frames as well.
    EXPECT_EQ(passFrames, (std::vector<int>{122, 244, 366, 488}));
    EXPECT_EQ(cop.point, 0);
}

TEST_F(CopPatrol, TurnsTowardIdentityFirstThenIntoEachPassedWaypointsOrientation) {
    Quat start = Quat::Euler(0, 120, 0);
    CopNPC& cop = BuildCop(kSquare, 3, 5.0f, start);
    engine::Transform& car = cop.transform();

    // Before any waypoint is reached the car turns toward no rotation at all.
    world.Step(kFrame);
    EXPECT_EQ(car.rotation(), Quat::Lerp(start, Quat::Identity(), 0.1f));

    // Up to and through the first corner: each frame the car closes a tenth of the turn.
    while (cop.point == 0) world.Step(kFrame);
    Quat target = Quat::Euler(0, 90, 0);
    EXPECT_EQ(cop.posSave, target);
    float angle = Quat::Angle(car.rotation(), target);
    for (int f = 0; f < 30; ++f) {
        Quat before = car.rotation();
        world.Step(kFrame);
        EXPECT_EQ(car.rotation(), Quat::Lerp(before, target, 0.1f)) << "frame " << f;
        float now = Quat::Angle(car.rotation(), target);
        EXPECT_LT(now, angle);
        angle = now;
    }
    // A tenth of the rest each frame: about 90 x 0.9^30, approaching but never snapped onto it.
    EXPECT_GT(angle, 2.0f);
    EXPECT_LT(angle, 6.0f);
}

TEST_F(CopPatrol, AFactorOfOneOrMoreTakesTheOrientationAtOnce) {
    // 60 x 0.02 = 1.2: the first corner, 1 unit away, is reached and faced in one frame.
    CopNPC& cop = BuildCop({{{1, 0, 0}, 45}, {{1, 0, 30}, 0}}, 1, 60.0f, Quat::Euler(0, 200, 0));
    world.Step(kFrame);
    EXPECT_EQ(cop.point, 1);
    EXPECT_EQ(cop.transform().rotation(), Quat::Euler(0, 45, 0));
}

TEST_F(CopPatrol, LoopWrapsAfterLimitPoint) {
    struct Case {
        int limit;
        std::vector<int> passes;
    };
    // 0.2 per frame: a side of the square takes 49 frames, the shuttle between the first two
    // corners 48 after the first leg.
    for (const Case& c : {Case{3, {0, 1, 2, 3, 0, 1, 2, 3}}, Case{1, {0, 1, 0, 1, 0, 1}}}) {
        SCOPED_TRACE(c.limit);
        CopNPC& cop = BuildCop(kSquare, c.limit, 10.0f);
        std::vector<int> passes = Passes(cop, c.limit == 3 ? 400 : 300);
        EXPECT_EQ(passes, c.passes);
        world.Destroy(cop.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(CopPatrol, WaypointWithinReachOfThePreviousIsPassedOnTheNextFrame) {
    // 0.08 per frame: the first corner is taken 0.24 short, the second lies 0.1 beyond it.
    CopNPC& cop = BuildCop({{{4, 0, 0}, 90}, {{4.1f, 0, 0}, 30}, {{4.1f, 0, 20}, 0}}, 2, 4.0f);
    while (cop.point == 0) world.Step(kFrame);
    EXPECT_EQ(cop.posSave, Quat::Euler(0, 90, 0));
    world.Step(kFrame);
    EXPECT_EQ(cop.point, 2);
    EXPECT_EQ(cop.posSave, Quat::Euler(0, 30, 0));
}

TEST_F(CopPatrol, FrozenTimeHoldsTheCarStill) {
    CopNPC& cop = BuildCop(kSquare, 3, 5.0f, Quat::Euler(0, 70, 0));
    world.Run(0.5, kFrame);
    Vec3 at = cop.transform().position();
    Quat facing = cop.transform().rotation();
    world.time().timeScale = 0.0f;
    world.Run(1.0, kFrame);
    EXPECT_EQ(cop.transform().position(), at);
    EXPECT_EQ(cop.transform().rotation(), facing);
}

TEST_F(CopPatrol, LoopEndBeyondTheWaypointsStartsOverInsteadOfIndexingPastThem) {
    // limitPoint 9 on four waypoints: after the fourth the car goes back to the first.
    CopNPC& cop = BuildCop(kSquare, 9, 10.0f);
    std::vector<int> passes = Passes(cop, 260);
    EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3, 0}));
    int warnings = 0;
    for (const auto& e : world.log().Entries())
        if (e.level == engine::LogLevel::Warning) ++warnings;
    EXPECT_EQ(warnings, 1);

    // No waypoints at all: nothing to drive to.
    CopNPC& idle = BuildCop({}, 0, 10.0f);
    world.Run(0.2, kFrame);
    EXPECT_EQ(idle.transform().position(), Vec3{});
}

}  // namespace
}  // namespace game
