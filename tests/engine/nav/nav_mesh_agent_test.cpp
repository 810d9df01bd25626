/*
 * Walks agents over a small baked level, frame by frame, and checks what they report on the way.
 * In the fixture tests the level is baked first; an agent then takes a destination, has its path
 * pending until a step finds it, and moves in later steps. StepUntil polls a condition after each
 * step, so its callbacks see the state a finished frame leaves behind. The lifecycle tests build
 * their own worlds, one of them to add an agent before the bake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nav_level.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace navtest;

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    // The boxes must exist before the bake, which reads them. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        BuildLevel(world);
        ASSERT_TRUE(nav.Bake());
    }
    // Needs all three parts: an agent without a path reports 0 remaining, so the distance alone
    // would count an idle agent as arrived.
    bool Arrived(const NavMeshAgent& a) const {
        return !a.pathPending() && a.hasPath() && a.remainingDistance() < 0.02f;
    }
    // Declaration order matters: the world reference binds to the temporary world, and the mesh is
    // fetched from that reference.
    TempWorld tw;
    World& world = tw.world;
    NavMesh& nav = world.Service<NavMesh>();
};

TEST_F(NavAgentTest, WalksToAReachableDestinationAtItsSpeed) {
    struct Case {
        float speed;
        float acceleration;
    };
    // The default acceleration costs speed / acceleration seconds to start and brake.
    const Case cases[] = {{3.5f, 8.0f}, {2.0f, 100.0f}, {8.0f, 100.0f}, {10.0f, 200.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        NavMeshAgent& agent = AddAgent(world, {-25, 0, 8});
        agent.speed = c.speed;
        agent.acceleration = c.acceleration;
        world.Step(1.0 / 60.0);
        const Vec3 target{25, 0, 8};
        ASSERT_TRUE(agent.SetDestination(target));
        // Setting a destination only files the request. Until a step finds the path the length is
        // unknown, which is reported as infinite rather than 0.
        EXPECT_TRUE(agent.pathPending());
        EXPECT_TRUE(std::isinf(agent.remainingDistance()));
        EXPECT_EQ(agent.destination(), target);

        float peak = 0;
        float lastRemaining = INFINITY;
        const double took = StepUntil(
            world,
            [&] {
                // The callback first runs after a whole step, so one frame must be enough to find
                // the path.
                EXPECT_FALSE(agent.pathPending());
                peak = std::max(peak, agent.velocity().Magnitude());
                // The way left may not grow between frames, apart from a little rounding. The
                // infinite start value lets the first frame pass.
                EXPECT_LE(agent.remainingDistance(), lastRemaining + 1e-3f);
                lastRemaining = agent.remainingDistance();
                return Arrived(agent);
            },
            60);
        // The way is straight through the north gap, 50 long. At speed 3.5 that is 14.29 s with
        // 0.71 s allowed; starting and braking at 8 add about 3.5 / 8 = 0.44 s, which fits.
        const double expected = 50.0 / c.speed;
        EXPECT_NEAR(took, expected, expected * 0.05);
        EXPECT_NEAR(peak, c.speed, c.speed * 0.02f);
        EXPECT_LT(Vec3::Distance(agent.transform().position(), target), 0.05f);
        EXPECT_LT(agent.remainingDistance(), 0.02f);
        EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
        // It stays put.
        world.Run(0.5);
        EXPECT_LT(agent.velocity().Magnitude(), 1e-4f);
        EXPECT_LT(Vec3::Distance(agent.transform().position(), target), 0.05f);
        // The walk ran along +x, so the agent must end up facing that way.
        EXPECT_LT(Vec3::Angle(agent.transform().forward(), Vec3::Right()), 5.0f);
        // A destroyed object leaves in a step, so a step of zero length clears this agent away
        // before the next case puts one on the same spot.
        world.Destroy(agent.gameObject());
        world.Step(0);
    }
}

TEST_F(NavAgentTest, WithoutAPathNothingRemainsAndNothingIsPending) {
    NavMeshAgent& agent = AddAgent(world, {-10, 0, 0});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    // Nothing to walk is 0, not infinity; infinity is kept for a path still being looked for.
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavAgentTest, CalculatePathTellsCompleteFromPartial) {
    NavMeshAgent& agent = AddAgent(world, {-10, 0, 0});
    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath({10, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The island is on the mesh, so the call succeeds and only the status tells that the path
    // falls short. The point at z = 300 has no mesh near it, so the call itself fails.
    ASSERT_TRUE(agent.CalculatePath({50, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(agent.CalculatePath({0, 0, 300}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // Asking does not move it.
    world.Step(1.0 / 60.0);
    // The result went into the caller's path object; the agent's own path stays unset.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-10, 0, 0}), 0.02f);
}

TEST_F(NavAgentTest, AnUnreachableDestinationIsWalkedAsFarAsItGoes) {
    NavMeshAgent& agent = AddAgent(world, {20, 0, 0});
    ASSERT_TRUE(agent.SetDestination({50, 0, 0}));
    StepUntil(world, [&] { return Arrived(agent); }, 20);
    // StepUntil also returns when its time runs out, so arrival has to be checked again.
    EXPECT_TRUE(Arrived(agent));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    // The ground ends at x = 30 and the mesh stops an agent radius of 0.5 before it, at 29.5.
    EXPECT_NEAR(agent.transform().position().x, 29.5f, 0.3f);
    // The destination stays the point asked for, not the point reached.
    EXPECT_EQ(agent.destination(), Vec3(50, 0, 0));
}

TEST_F(NavAgentTest, ATargetOffTheMeshIsRefusedAndTheOldOneKept) {
    NavMeshAgent& agent = AddAgent(world, {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({0, 0, 300}));
    EXPECT_EQ(agent.destination(), Vec3(-5, 0, 0));
    StepUntil(world, [&] { return Arrived(agent); }, 10);
    EXPECT_NEAR(agent.transform().position().x, -5, 0.05f);
}

TEST_F(NavAgentTest, StopHoldsTheAgentAndResumeWalksOn) {
    NavMeshAgent& agent = AddAgent(world, {-25, 0, 8});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 8}));
    world.Run(1.0);
    const float before = agent.remainingDistance();
    agent.Stop();
    EXPECT_TRUE(agent.isStopped());
    // Stopping takes effect inside the call: the velocity is zero before any further step, and the
    // position held below is compared exactly.
    EXPECT_EQ(agent.velocity(), Vec3{});
    const Vec3 held = agent.transform().position();
    world.Run(1.0);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_EQ(agent.velocity(), Vec3{});
    // The path is kept while stopped.
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), before, 0.05f);
    // A destination set while stopped waits too.
    ASSERT_TRUE(agent.SetDestination({-5, 0, 6}));
    world.Run(0.5);
    EXPECT_EQ(agent.transform().position(), held);
    agent.Resume();
    EXPECT_FALSE(agent.isStopped());
    StepUntil(world, [&] { return Arrived(agent); }, 20);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-5, 0, 6}), 0.05f);
}

TEST_F(NavAgentTest, WarpMovesOntoTheMeshAndKeepsTheDestination) {
    NavMeshAgent& agent = AddAgent(world, {-25, 0, 8});
    ASSERT_TRUE(agent.SetDestination({-20, 0, -8}));
    world.Step(1.0 / 60.0);
    // Slightly above and beside the mesh: it lands on it.
    ASSERT_TRUE(agent.Warp({-15, 0.5f, 9.8f}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, -15, 0.01f);
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    // The mesh ends at z = 10 - 0.5 = 9.5, so a warp to 9.8 is pulled back to that edge.
    EXPECT_NEAR(agent.transform().position().z, 9.5f, 0.3f);
    // No new destination is given: the one set before the warp must still lead the agent to (-20,
    // 0, -8).
    StepUntil(world, [&] { return Arrived(agent); }, 20);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-20, 0, -8}), 0.05f);
    // Far from any mesh: refused, nothing moves.
    const Vec3 here = agent.transform().position();
    EXPECT_FALSE(agent.Warp({0, 0, 300}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.transform().position(), here);
}

TEST_F(NavAgentTest, MovedOffTheMeshByGameCodeItIsOffUntilWarpedBack) {
    NavMeshAgent& agent = AddAgent(world, {-10, 0, 0});
    // This is 30 past the edge of the ground. After the next step the agent counts as off the mesh
    // and refuses both destinations and path queries.
    agent.transform().SetPosition({-10, 0, 40});
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-5, 0, 0}));
    NavMeshPath path;
    EXPECT_FALSE(agent.CalculatePath({-5, 0, 0}, path));
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    NavMeshHit hit;
    // Confirms that no mesh lies within 2 of the agent, so the refusals above come from where it
    // stands.
    EXPECT_FALSE(nav.SamplePosition(agent.transform().position(), 2, hit));
    ASSERT_TRUE(agent.Warp({-10, 0, 0}));
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({-5, 0, 0}));
}

TEST_F(NavAgentTest, AJumpWhileStoppedKeepsItsHeightAndLandsOnTheMesh) {
    NavMeshAgent& agent = AddAgent(world, {-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 0}));
    world.Step(1.0 / 60.0);
    agent.Stop();
    Vec3 p = agent.transform().position();
    // Only the height changes, so the agent is still above the mesh. While stopped it keeps that
    // height; walking after Resume brings it down to the ground.
    agent.transform().SetPosition({p.x, 1.5f, p.z});
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().y, 1.5f, 1e-5f);
    agent.Resume();
    StepUntil(world, [&] { return Arrived(agent); }, 10);
    EXPECT_NEAR(agent.transform().position().y, 0, 0.15f);
    EXPECT_NEAR(agent.transform().position().x, -5, 0.05f);
}

TEST_F(NavAgentTest, ResetPathStandsStill) {
    NavMeshAgent& agent = AddAgent(world, {-20, 0, 0});
    ASSERT_TRUE(agent.SetDestination({-5, 0, 0}));
    world.Run(0.5);
    agent.ResetPath();
    // Taken right after the reset with no step between, so any leftover speed would show as a
    // difference below.
    const Vec3 held = agent.transform().position();
    world.Run(0.5);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, FrozenTimeFindsThePathButMovesNothing) {
    NavMeshAgent& agent = AddAgent(world, {-20, 0, 0});
    world.time().timeScale = 0;
    ASSERT_TRUE(agent.SetDestination({-10, 0, 0}));
    world.Run(0.5);
    // Path finding goes on at time scale 0. The full 10 from x = -20 to -10 remain because only
    // the movement is frozen.
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), 10, 0.05f);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-20, 0, 0}), 0.02f);
    world.time().timeScale = 1;
    StepUntil(world, [&] { return Arrived(agent); }, 10);
    EXPECT_LT(Vec3::Distance(agent.transform().position(), {-10, 0, 0}), 0.05f);
}

TEST(NavAgentLifecycle, AgentsWaitForTheBakeAndLeaveWithTheirObject) {
    TempWorld tw;
    World& world = tw.world;
    BuildLevel(world);
    NavMeshAgent& early = AddAgent(world, {-10, 0.3f, 0});
    EXPECT_FALSE(early.isOnNavMesh());
    EXPECT_FALSE(early.SetDestination({-5, 0, 0}));
    NavMesh& nav = world.Service<NavMesh>();
    ASSERT_TRUE(nav.Bake());
    // The bake itself picks up agents that were waiting and sets them down on the ground, here
    // from y = 0.3, without a step.
    EXPECT_TRUE(early.isOnNavMesh());
    EXPECT_NEAR(early.transform().position().y, 0, 0.15f);

    // More agents than the first crowd holds, some leaving while others walk.
    std::vector<NavMeshAgent*> many;
    std::vector<Vec3> starts;
    for (int i = 0; i < 150; ++i) {
        // Rows of 20, 1.2 apart: x runs from -28 to -5.2 and z from -9 to -0.6, all on the ground
        // west of the wall.
        starts.push_back({-28.0f + 1.2f * float(i % 20), 0, -9.0f + 1.2f * float(i / 20)});
        many.push_back(&AddAgent(world, starts.back()));
        ASSERT_TRUE(many.back()->isOnNavMesh()) << i;
        many.back()->SetDestination({20, 0, 0});
    }
    EXPECT_EQ(nav.agentCount(), 151);
    world.Run(0.5);
    for (int i = 0; i < 150; i += 3) world.Destroy(many[i]->gameObject());
    many[1]->gameObject().SetActive(false);
    // Switching an object off counts at once: 151 - 1 = 150. The 50 destroyed agents are still
    // counted until the next steps, which leave 100.
    EXPECT_EQ(nav.agentCount(), 150);
    world.Run(0.5);
    EXPECT_EQ(nav.agentCount(), 100);
    float walked = 0;
    // Indices 2, 5, 8 and so on skip the destroyed agents (0, 3, 6) and the inactive one (1), so
    // no pointer to a destroyed agent is used.
    for (int i = 2; i < 150; i += 3) {
        EXPECT_TRUE(many[i]->hasPath());
        walked += Vec3::Distance(many[i]->transform().position(), starts[i]) / 49.0f;
    }
    EXPECT_GT(walked, 1.5f);
    many[1]->gameObject().SetActive(true);
    // Switching the object on again puts its agent back on the mesh within the call, and the count
    // rises to 101.
    EXPECT_TRUE(many[1]->isOnNavMesh());
    EXPECT_EQ(nav.agentCount(), 101);
}

TEST(NavAgentLifecycle, AgentsStayApart) {
    TempWorld tw;
    World& world = tw.world;
    BuildLevel(world);
    ASSERT_TRUE(world.Service<NavMesh>().Bake());
    NavMeshAgent& a = AddAgent(world, {-20, 0, 5});
    NavMeshAgent& b = AddAgent(world, {-10, 0, 5});
    // The two swap places along the same line, so they meet head-on and have to go round each
    // other.
    a.SetDestination({-10, 0, 5});
    b.SetDestination({-20, 0, 5});
    float closest = INFINITY;
    StepUntil(
        world,
        [&] {
            closest = std::min(closest, Vec3::Distance(a.transform().position(), b.transform().position()));
            // Never done on purpose: the full 6 s are run and the callback only records the
            // smallest distance.
            return false;
        },
        6);
    EXPECT_GT(closest, 0.8f);
}

}  // namespace
