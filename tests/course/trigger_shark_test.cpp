// The patrolling hazard on a loop of six waypoints, stepped frame by frame in a real World.
#include "course/trigger_shark.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Vec3;

// No two legs in a row share a direction, and the 0.1-unit steps divide none of them exactly
// in floats.
const Vec3 kPoints[TriggerShark::kPointCount] = {{0, 0, 10},  {10, 0, 10},   {10, 0, 0},
                                                 {0, 0, -10}, {-10, 0, -10}, {-10, 0, 0}};

struct Patrol {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::GameObject& body = world.CreateObject("Shark");
    TriggerShark& shark = Make();

    TriggerShark& Make() {
        auto& s = world.CreateObject("Hazard").AddComponent<TriggerShark>();
        s.shark = &body.transform();
        for (const Vec3& p : kPoints) {
            engine::GameObject& o = world.CreateObject("Point");
            o.transform().SetPosition(p);
            s.points.push_back(&o.transform());
        }
        return s;
    }
};

// Every arrival lands exactly on its waypoint and advances in that frame; the turn toward the
// next waypoint begins in the frame after. The loop wraps from the sixth back to the first.
TEST(TriggerShark, LandsOnEachWaypointAndTurnsTowardTheNextFromTheNextFrame) {
    Patrol p;
    EXPECT_EQ(p.shark.speed, 6.0f);
    // A scene value past the loop starts it again at the first waypoint.
    p.shark.numberPoint = 6;
    engine::Transform& t = p.body.transform();
    std::vector<int> arrivals;
    int heading = 0;
    float last = Vec3::Distance(t.position(), kPoints[heading]);
    for (int frame = 0; frame < 1000 && arrivals.size() < 7; ++frame) {
        p.world.Step(1.0 / 60);
        if (p.shark.numberPoint == heading) {
            // Between waypoints the distance only shrinks: no overshoot.
            float d = Vec3::Distance(t.position(), kPoints[heading]);
            EXPECT_LE(d, last);
            last = d;
            continue;
        }
        SCOPED_TRACE(heading);
        arrivals.push_back(heading);
        ASSERT_EQ(p.shark.numberPoint, (heading + 1) % 6);
        EXPECT_EQ(t.position().x, kPoints[heading].x);
        EXPECT_EQ(t.position().z, kPoints[heading].z);
        // The arrival frame's turn still aimed at the waypoint reached; the next one turns on.
        heading = p.shark.numberPoint;
        Vec3 next = (kPoints[heading] - t.position()).Normalized();
        float before = Vec3::Dot(t.forward(), next);
        p.world.Step(1.0 / 60);
        ++frame;
        EXPECT_GT(Vec3::Dot(t.forward(), next), before + 0.01f);
        last = Vec3::Distance(t.position(), kPoints[heading]);
    }
    EXPECT_EQ(arrivals, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

}  // namespace
}  // namespace game
