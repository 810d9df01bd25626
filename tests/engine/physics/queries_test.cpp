/*
 * Checks the answers of rays, lines, overlaps and sweeps against small scenes whose hits can be
 * worked out by hand. Most tests build the same row of three boxes along +z and vary the mask, the
 * trigger flag or the reach to choose which box answers. Queries mostly run without a world step
 * first, so colliders must be found as soon as they are made or moved. The later tests turn to
 * triangle meshes, poses inherited from a parent and a mesh with a bad index.
 */
#include <gtest/gtest.h>

#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

// A square in the plane y = 0, from -half to half, made of two triangles wound so that their
// normals point up, towards the rays cast down on it.
MeshCollider& Ground(World& w, float half, Vec3 at = {}) {
    GameObject& go = w.CreateObject("Ground");
    go.transform().SetPosition(at);
    auto& m = go.AddComponent<MeshCollider>();
    m.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

// Along z the zone spans 2.5 to 3.5, the prop 3.5 to 4.5 and the wall 4.5 to 5.5, so a ray from
// the origin meets the trigger first and the wall last.
struct RayScene {
    World w;
    BoxCollider* wall;
    BoxCollider* zone;
    BoxCollider* other;
    uint32_t defaultMask;
    RayScene() {
        w.SetLayerName(8, "Props");
        zone = &Box(w, "Zone", {0, 0, 3}, {1, 1, 1}, true);
        other = &Box(w, "Prop", {0, 0, 4}, {1, 1, 1});
        other->gameObject().layer = 8;
        wall = &Box(w, "Wall", {0, 0, 5}, {1, 1, 1});
        defaultMask = w.LayerMask({"Default"});
    }
    Physics& physics() { return w.Service<Physics>(); }
};

TEST(Queries, RayStopsAtDefaultBoxNotAtTriggerOrOtherLayer) {
    RayScene s;
    RaycastHit hit;
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, s.defaultMask));
    EXPECT_EQ(hit.collider, s.wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.point, (Vec3{0, 0, 4.5f}));
    EXPECT_EQ(hit.normal, (Vec3{0, 0, -1}));
    // Every layer: the prop is nearer; the trigger still does not count.
    ASSERT_TRUE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, s.other);
    // The near face is at 4.5, so a reach of 4.4 ends just short of it.
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, s.defaultMask));
    EXPECT_FALSE(s.physics().Raycast({0, 0, 0}, {0, 0, -1}));
}

TEST(Queries, LineTestBetweenPoints) {
    RayScene s;
    RaycastHit hit;
    EXPECT_TRUE(s.physics().Linecast({0, 0, 0}, {0, 0, 10}, hit, s.defaultMask));
    EXPECT_EQ(hit.collider, s.wall);
    EXPECT_FALSE(s.physics().Linecast({0, 0, 0}, {0, 0, 4.4f}, s.defaultMask));
    // A disabled or moved wall is out of the way at once.
    s.wall->SetEnabled(false);
    EXPECT_FALSE(s.physics().Linecast({0, 0, 0}, {0, 0, 10}, s.defaultMask));
    // Enabled again before the move, so the next miss can only come from the new position.
    s.wall->SetEnabled(true);
    s.wall->transform().SetPosition({0, 0, 20});
    EXPECT_FALSE(s.physics().Linecast({0, 0, 0}, {0, 0, 10}, s.defaultMask));
}

// Between fixed steps, queries see what changed since the last one: a wall destroyed is out of
// the way at once, and a wall that grew is met once it moves or is told Changed().
TEST(Queries, BetweenStepsSeeDestroyedAndGrownWalls) {
    RayScene s;
    s.w.Step(kFixed);
    auto blocked = [&](float x) {
        return s.physics().Linecast({x, 0, 0}, {x, 0, 10}, s.defaultMask);
    };
    ASSERT_TRUE(blocked(0));
    // At x = 0.8 the line passes the wall's half width of 0.5, but a width of 3 reaches 1.5 and
    // blocks it.
    ASSERT_FALSE(blocked(0.8f));
    s.wall->size = {3, 1, 1};
    s.wall->Changed();
    EXPECT_TRUE(blocked(0.8f));
    s.w.Step(kFixed);
    s.wall->size = {1, 1, 1};
    // Setting the same position still counts as a move, which is what brings the smaller size in
    // without Changed().
    s.wall->transform().SetPosition({0, 0, 5});  // where it stood
    EXPECT_FALSE(blocked(0.8f));
    EXPECT_TRUE(blocked(0));
    s.w.Destroy(&s.wall->gameObject());
    EXPECT_FALSE(blocked(0));
    // The prop on its own layer still blocks every layer.
    EXPECT_TRUE(s.physics().Linecast({0, 0, 0}, {0, 0, 10}));
}

TEST(Queries, SphereOverlapIgnoresTriggersUnlessAsked) {
    RayScene s;
    // The sphere reaches z = 2.7: inside the zone, short of the prop.
    EXPECT_FALSE(s.physics().CheckSphere({0, 0, 2.2f}, 0.5f));
    EXPECT_TRUE(s.physics().CheckSphere({0, 0, 2.2f}, 0.5f, Physics::kAllLayers, true));
    EXPECT_TRUE(s.physics().CheckSphere({0, 0, 3.8f}, 0.5f));
    EXPECT_FALSE(s.physics().CheckSphere({0, 0, 3.8f}, 0.5f, s.defaultMask));
    // Covers z from 2.8 to 5.2 and so touches all three. The expected order is the order they were
    // made in, not nearest first, which would put the prop at the front.
    auto found = s.physics().OverlapSphere({0, 0, 4}, 1.2f, Physics::kAllLayers, true);
    EXPECT_EQ(found, (std::vector<Collider*>{s.zone, s.other, s.wall}));
}

TEST(Queries, SphereAndCapsuleSweeps) {
    RayScene s;
    RaycastHit hit;
    ASSERT_TRUE(s.physics().SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, s.defaultMask));
    EXPECT_EQ(hit.collider, s.wall);
    // Distance is the travel of the sphere's centre: 4.5 less the radius of 0.5.
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-2f);
    // A sweep passing beside the wall misses it; a capsule tall enough clips its bottom.
    EXPECT_FALSE(s.physics().SphereCast({0, 1.2f, 0}, 0.5f, {0, 0, 1}, hit, 100, s.defaultMask));
    // The points are the centres of the end caps, so the capsule's bottom is at 0.8 - 0.5 = 0.3,
    // under the wall's top at 0.5.
    EXPECT_TRUE(
        s.physics().CapsuleCast({0, 0.8f, 0}, {0, 2, 0}, 0.5f, {0, 0, 1}, hit, 100, s.defaultMask));
    EXPECT_EQ(hit.collider, s.wall);
}

TEST(Queries, MeshGroundWithParentScaleAndRotation) {
    World w;
    MeshCollider& ground = Ground(w, 1, {0, -1, 0});
    // Stretches the ground to 10 each way, so x = 8 hits and x = 12 misses.
    ground.transform().SetLocalScale({10, 1, 10});
    Physics& physics = w.Service<Physics>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({8, 5, 8}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_FALSE(physics.Raycast({12, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(physics.CheckSphere({8, -0.7f, 8}, 0.5f));

    // A child box under a rotated, scaled parent takes the whole pose.
    GameObject& parent = w.CreateObject("Parent");
    parent.transform().SetPosition({0, 5, 0});
    parent.transform().SetEulerAngles({0, 45, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = w.CreateObject("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});
    auto& box = child.AddComponent<BoxCollider>();
    box.center = {0, 0.5f, 0};
    Bounds b = box.bounds();
    // In world height this is 5 + 2 * 0.5 = 6, so the box's top is at 7.
    Vec3 c = parent.transform().TransformPoint({1, 0.5f, 0});
    EXPECT_EQ(b.center(), c);
    // The edge of 1 doubles to 2, and the 45 degree turn makes its diagonal, about 2.83, the width
    // along x. Height is untouched by a turn about y.
    EXPECT_NEAR(b.size().x, 2 * std::sqrt(2.0f), 1e-3f);
    EXPECT_NEAR(b.size().y, 2, 1e-3f);
    ASSERT_TRUE(physics.Raycast(c + Vec3{0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.point.y, c.y + 1, 1e-3f);
}

TEST(Queries, MeshWithBadIndexLogsAndCollidesWithNothing) {
    World w;
    w.log().Capture();
    auto& m = Ground(w, 5);
    // The ground has four vertices, so 3 is the last valid index.
    m.indices = {0, 1, 7};
    m.Changed();
    EXPECT_FALSE(w.Service<Physics>().Raycast({0, 5, 0}, {0, -1, 0}));
    EXPECT_TRUE(w.log().Contains(
        LogLevel::Error,
        "MeshCollider on 'Ground' has a triangle index out of range; it collides with nothing"));
}

}  // namespace
