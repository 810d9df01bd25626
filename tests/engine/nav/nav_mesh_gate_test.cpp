// Doorways on the baked mesh: closed ones are out of every path, agents on their way plan
// around a door that closes and walk on through one that opens.
#include "engine/nav/nav_mesh_gate.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "nav_level.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace navtest;

namespace {

// The level's wall leaves a gap on each side: z from 6 to 10 and from -10 to -6.
constexpr float kGapZ = 8.0f;

NavMeshGate& AddGate(World& world, float z) {
    GameObject& go = world.CreateObject("Doorway");
    // Its depth, local z, runs along the way through: world x.
    go.transform().SetPositionAndRotation({0, 0, z}, Quat::Euler(0, 90, 0));
    NavMeshGate& gate = go.AddComponent<NavMeshGate>();
    gate.size = {4, 2, 2};
    return gate;
}

class NavGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildLevel(world);
        north = &AddGate(world, kGapZ);
        south = &AddGate(world, -kGapZ);
        world.Step(0);
        ASSERT_TRUE(nav.Bake());
    }
    // Where a path crosses the wall's plane, or NaN when it does not reach it.
    static float CrossingZ(const NavMeshPath& path) {
        for (size_t i = 1; i < path.corners.size(); ++i) {
            Vec3 a = path.corners[i - 1], b = path.corners[i];
            if ((a.x < 0) != (b.x < 0)) return a.z + (b.z - a.z) * (-a.x / (b.x - a.x));
        }
        return NAN;
    }
    TempWorld tw;
    World& world = tw.world;
    NavMesh& nav = world.Service<NavMesh>();
    NavMeshGate* north = nullptr;
    NavMeshGate* south = nullptr;
};

TEST_F(NavGateTest, PathsGoThroughOpenDoorwaysOnly) {
    EXPECT_GT(north->polygonCount(), 0);
    EXPECT_GT(south->polygonCount(), 0);
    struct Case {
        bool northClosed, southClosed;
        NavMeshPathStatus status;
        float crossing;  // sign of z where the path passes the wall; 0 when it does not
    };
    const Case cases[] = {{false, false, NavMeshPathStatus::PathComplete, 1},
                          {true, false, NavMeshPathStatus::PathComplete, -1},
                          {false, true, NavMeshPathStatus::PathComplete, 1},
                          {true, true, NavMeshPathStatus::PathPartial, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.northClosed << c.southClosed);
        north->SetClosed(c.northClosed);
        south->SetClosed(c.southClosed);
        NavMeshPath path;
        ASSERT_TRUE(nav.CalculatePath({-20, 0, 7}, {20, 0, 7}, path));
        EXPECT_EQ(path.status, c.status);
        const float z = CrossingZ(path);
        if (c.crossing == 0) {
            EXPECT_TRUE(std::isnan(z));
            // It ends on this side, short of the closed doorway.
            EXPECT_LT(path.corners.back().x, -0.9f);
        } else {
            EXPECT_GT(z * c.crossing, 5.0f);
        }
        // A closed doorway is no place to stand either.
        NavMeshHit hit;
        EXPECT_EQ(nav.SamplePosition({0, 0, kGapZ}, 0.4f, hit), !c.northClosed);
    }
}

TEST_F(NavGateTest, AnAgentOnItsWayGoesRoundADoorThatClosesAndWaitsAtOneThatStaysShut) {
    NavMeshAgent& agent = AddAgent(world, {-20, 0, 7});
    agent.speed = 6;
    world.Step(1.0 / 60.0);
    ASSERT_TRUE(agent.SetDestination({20, 0, 7}));
    world.Run(1.0);
    north->SetClosed(true);
    float crossedAt = NAN;
    float lastX = agent.transform().position().x;
    auto arrived = [&] {
        Vec3 p = agent.transform().position();
        if ((lastX < 0) != (p.x < 0)) crossedAt = p.z;
        lastX = p.x;
        return !agent.pathPending() && agent.remainingDistance() < 0.05f;
    };
    StepUntil(world, arrived, 30);
    EXPECT_LT(crossedAt, -5.0f);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {20, 0, 7}), 0.1f);

    // Both shut on the way back: it stops at the door, then walks through when it opens.
    south->SetClosed(true);
    ASSERT_TRUE(agent.SetDestination({-20, 0, 7}));
    StepUntil(world, [&] { return false; }, 12);
    const Vec3 waiting = agent.transform().position();
    EXPECT_GT(waiting.x, 0.9f);
    EXPECT_LT(waiting.x, 4.0f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    south->SetClosed(false);
    StepUntil(world, arrived, 30);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-20, 0, 7}), 0.1f);
}

TEST_F(NavGateTest, AnAgentStandingInADoorwayThatClosesStepsOutToItsExitSide) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        north->SetClosed(false);
        north->exitSide = side;
        NavMeshAgent& agent = AddAgent(world, {-0.2f * side, 0, kGapZ});
        world.Step(1.0 / 60.0);
        ASSERT_TRUE(agent.isOnNavMesh());
        north->SetClosed(true);
        world.Step(1.0 / 60.0);
        EXPECT_GT(agent.transform().position().x * side, 1.0f);
        world.Destroy(agent.gameObject());
        world.Step(0);
    }
}

TEST_F(NavGateTest, ADoorClosedBeforeABakeIsClosedOnTheNewMesh) {
    north->SetClosed(true);
    south->SetClosed(true);
    ASSERT_TRUE(nav.Bake());
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-20, 0, 7}, {20, 0, 7}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // A doorway that leaves the scene takes its door with it.
    world.Destroy(north->gameObject());
    world.Step(0);
    ASSERT_TRUE(nav.CalculatePath({-20, 0, 7}, {20, 0, 7}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

}  // namespace
