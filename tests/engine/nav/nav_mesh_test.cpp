/*
 * Checks the mesh apart from the agents that walk on it: which colliders a bake takes in, what
 * point and path queries answer, and when a baked mesh appears or goes away. The fixture bakes the
 * common level for the query tests, while the bake tests set up their own worlds. A bake reads the
 * scene's sources when it is asked for; a direct bake is usable on return, and an asynchronous one
 * lands in a later step. Positions are compared with tolerances because the mesh is built from
 * voxels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/nav/nav_mesh.hpp"
#include "nav_level.hpp"
#include "support/temp_world.hpp"

using namespace engine;
using namespace navtest;

namespace {

class NavMeshTest : public ::testing::Test {
protected:
    // The level has to be built first, since the bake works from the boxes present at that moment.
    void SetUp() override {
        BuildLevel(world);
        ASSERT_TRUE(nav.Bake());
    }
    TempWorld tw;
    World& world = tw.world;
    NavMesh& nav = world.Service<NavMesh>();
};

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinItsRadius) {
    struct Case {
        const char* what;
        Vec3 point;
        float radius;
        bool found;
        Vec3 nearest;  // checked when found
    };
    // The ground ends at z = +-10, shrunk by the agent radius 0.5; the wall's footprint
    // x in [-1, 1] is shrunk the other way.
    const Case cases[] = {
        {"above the ground", {5, 1.5f, 3}, 2, true, {5, 0, 3}},
        {"on the ground", {-7, 0, -2}, 0.1f, true, {-7, 0, -2}},
        {"past the edge, within reach", {5, 0, 10.5f}, 1.5f, true, {5, 0, 9.5f}},
        {"past the edge, out of reach", {5, 0, 10.5f}, 0.5f, false, {}},
        {"inside the wall", {0, 0, 0}, 1.0f, false, {}},
        {"inside the wall, wider", {0, 0, 0}, 2.0f, true, {-1.5f, 0, 0}},
        {"far above", {5, 30, 3}, 2, false, {}},
        {"on the island", {50, 0, 0}, 0.5f, true, {50, 0, 0}},
    };
    // Worked example: from z = 10.5 the nearest mesh is at 9.5, a distance of 1, so radius 1.5
    // finds it and 0.5 does not. From the wall's centre the mesh starts 1.5 away, so radius 1
    // misses and 2 reaches it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(nav.SamplePosition(c.point, c.radius, hit), c.found);
        // The flag in the result must agree with the return value, on a miss too.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        // Voxels are 0.25 wide and heights come from the detail mesh.
        EXPECT_NEAR(hit.position.x, c.nearest.x, 0.3f);
        EXPECT_NEAR(hit.position.y, c.nearest.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.nearest.z, 0.3f);
        // The distance is measured from the point asked about to the point found, height included,
        // and never exceeds the radius.
        EXPECT_LE(hit.distance, c.radius);
        EXPECT_NEAR(hit.distance, Vec3::Distance(hit.position, c.point), 1e-4f);
    }
}

TEST_F(NavMeshTest, PathsGoAroundObstaclesAndReportWhetherTheyArrive) {
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-10, 0, 0}, {10, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);  // around an end of the wall
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i)
        length += Vec3::Distance(path.corners[i - 1], path.corners[i]);
    // The straight line is 20 long but cuts through the wall. Going round its end at z = 6.5 takes
    // about 10.7 + 3 + 10.7 = 24.4.
    EXPECT_GT(length, 20.5f);
    EXPECT_NEAR(Vec3::Distance(path.corners.back(), {10, 0, 0}), 0, 0.15f);

    // The island is on the mesh but cut off: the path ends as close as it can get.
    ASSERT_TRUE(nav.CalculatePath({-10, 0, 0}, {50, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The ground's mesh ends near x = 30 - 0.5 = 29.5, the closest point to the island.
    EXPECT_GT(path.corners.back().x, 28.5f);
    EXPECT_LT(path.corners.back().x, 30.0f);

    // Nowhere near the mesh.
    EXPECT_FALSE(nav.CalculatePath({-10, 0, 0}, {0, 0, 200}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The same path object still held corners from the query before, so a failed query has to
    // empty it.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshBake, WalkableBoxesKeepTheirTopButNotTheGroundInsideThem) {
    TempWorld tw;
    World& world = tw.world;
    AddBox(world, {0, -0.5f, 0}, {40, 1, 40}, NavMeshSource::Kind::Walkable);
    // A platform 3 high: room for an agent inside it on the ground, were it hollow.
    AddBox(world, {0, 1.5f, 0}, {10, 3, 10}, NavMeshSource::Kind::Walkable);
    NavMesh& nav = world.Service<NavMesh>();
    ASSERT_TRUE(nav.Bake());
    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({0, 3.5f, 0}, 1, hit));
    EXPECT_NEAR(hit.position.y, 3, 0.15f);
    // The top is 3 above this point and the sides are 5 away, so with radius 1 only a floor inside
    // the platform could answer.
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 1, hit));
    EXPECT_TRUE(nav.SamplePosition({15, 0, 0}, 0.5f, hit));
}

TEST(NavMeshBake, OnlyActiveSolidSourcesCount) {
    TempWorld tw;
    World& world = tw.world;
    AddBox(world, {0, -0.5f, 0}, {20, 1, 20}, NavMeshSource::Kind::Walkable);
    // The ineligible boxes stand 40 away from the ground, leaving 20 between the edges. A sample
    // of radius 0.5 at a box's centre can therefore only find that box's own surface.
    AddBox(world, {40, -0.5f, 0}, {20, 1, 20}, NavMeshSource::Kind::Walkable).SetActive(false);
    AddBox(world, {0, -0.5f, 40}, {20, 1, 20}, NavMeshSource::Kind::Walkable)
        .GetComponent<BoxCollider>()->isTrigger = true;
    AddBox(world, {0, -0.5f, -40}, {20, 1, 20}, NavMeshSource::Kind::Walkable)
        .GetComponent<BoxCollider>()->SetEnabled(false);
    // A collider without the marker is not navigation input.
    world.CreateObject("Unmarked").AddComponent<BoxCollider>().size = {20, 1, 20};
    NavMesh& nav = world.Service<NavMesh>();
    ASSERT_TRUE(nav.Bake());
    NavMeshHit hit;
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, 0.5f, hit));
    EXPECT_FALSE(nav.SamplePosition({40, 0, 0}, 0.5f, hit));
    EXPECT_FALSE(nav.SamplePosition({0, 0, 40}, 0.5f, hit));
    EXPECT_FALSE(nav.SamplePosition({0, 0, -40}, 0.5f, hit));
}

TEST(NavMeshBake, MeshCollidersFollowTheirTransform) {
    TempWorld tw;
    World& world = tw.world;
    GameObject& go = world.CreateObject("Ramp");
    go.transform().SetPosition({100, 2, 0});
    // Scaled by 2 and moved, the square covers x from 90 to 110 and z from -10 to 10 at height 2.
    go.transform().SetLocalScale({2, 1, 2});
    auto& mesh = go.AddComponent<MeshCollider>();
    mesh.vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    // Both triangles are wound so that the cross product of their edges points up.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    go.AddComponent<NavMeshSource>();
    NavMesh& nav = world.Service<NavMesh>();
    ASSERT_TRUE(nav.Bake());
    NavMeshHit hit;
    // Inside the scaled square but outside the unscaled one, which would end at x = 105 and z = 5,
    // so both scale and position must be applied.
    ASSERT_TRUE(nav.SamplePosition({108, 2.5f, 8}, 1, hit));
    EXPECT_NEAR(hit.position.y, 2, 0.15f);
    // Vertices taken without their transform would lie here.
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 1, hit));
}

TEST(NavMeshBake, NothingToWalkOnIsLoggedAndLeavesNoMesh) {
    TempWorld tw;
    NavMesh& nav = tw.world.Service<NavMesh>();
    EXPECT_FALSE(nav.Bake());
    EXPECT_FALSE(nav.hasMesh());
    // The wording is part of the check, so changing the logged message means changing it here.
    EXPECT_TRUE(tw.world.log().Contains(LogLevel::Error, "Navigation mesh bake failed: no walkable or obstacle geometry to bake"));
    NavMeshHit hit;
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 10, hit));
}

TEST(NavMeshBake, AsyncBakeReportsProgressAndLandsAtTheStartOfAFrame) {
    TempWorld tw;
    World& world = tw.world;
    BuildLevel(world);
    NavMesh& nav = world.Service<NavMesh>();
    nav.BakeAsync();
    // The sources were read when asked: removing them now changes nothing.
    for (GameObject* g : world.FindGameObjectsWithTag("Untagged")) world.Destroy(g);
    // Carries out the removals while the bake may still be running.
    world.Step(0);
    // How fast the worker is can't be known, so either state is right after one step.
    EXPECT_TRUE(nav.isBaking() || nav.hasMesh());
    float last = 0;
    // The bound keeps a bake that never ends from hanging the test; the assertion after the loop
    // then fails.
    for (int i = 0; i < 2000 && nav.isBaking(); ++i) {
        const float p = nav.bakeProgress();
        EXPECT_GE(p, last);
        EXPECT_LE(p, 1.0f);
        last = p;
        // A finished bake lands in a step, so sleeping alone would never end the loop. The sleep
        // gives the worker real time to get on.
        world.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(nav.isBaking());
    EXPECT_TRUE(nav.hasMesh());
    EXPECT_EQ(nav.bakeProgress(), 1.0f);
    NavMeshHit hit;
    EXPECT_TRUE(nav.SamplePosition({-10, 0, 0}, 0.5f, hit));
}

// Without a worker (the browser build) the bake runs at once, but its result still waits for the
// start of the next frame, as it would after a threaded bake.
TEST(NavMeshBake, AnAsyncBakeWithoutAWorkerLandsAtTheNextFrame) {
    TempWorld tw;
    World& world = tw.world;
    BuildLevel(world);
    NavMesh& nav = world.Service<NavMesh>();
    nav.bakeOnWorker = false;
    nav.BakeAsync();
    EXPECT_TRUE(nav.isBaking());
    // The mesh is held back although the work is already done, so callers see the same order of
    // events as with a worker.
    EXPECT_FALSE(nav.hasMesh());
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(nav.isBaking());
    ASSERT_TRUE(nav.hasMesh());
    EXPECT_EQ(nav.bakeProgress(), 1.0f);
    nav.BakeAsync();
    nav.Clear();  // a finished job without a thread to join
    EXPECT_FALSE(nav.isBaking());
}

TEST(NavMeshBake, ASceneLoadDropsTheMeshAndCancelsABake) {
    TempWorld tw;
    World& world = tw.world;
    world.RegisterScene(0, "Level", [](World& w) { BuildLevel(w); });
    world.RegisterScene(1, "Empty", [](World&) {});
    world.LoadScene(0);
    NavMesh& nav = world.Service<NavMesh>();
    ASSERT_TRUE(nav.Bake());
    // Starts a second bake while the first mesh is in use, so the scene load has both to get rid
    // of.
    nav.BakeAsync();
    world.LoadScene(1);
    EXPECT_FALSE(nav.isBaking());
    EXPECT_FALSE(nav.hasMesh());
    // A step is where a finished bake would land; the mesh must still be absent after it, which
    // shows the cancelled result was dropped.
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(nav.hasMesh());
}

}  // namespace
