// Between fixed steps a query poses only what it could hit; what it passed by must still be
// where it is for the next query that can hit it.
#include <gtest/gtest.h>

#include "physics_test_util.hpp"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kProps = 8;

struct Scene {
    World w;
    uint32_t defaultMask = 0, propsMask = 0;
    Scene() {
        w.SetLayerName(8, "Props");
        defaultMask = w.LayerMask({"Default"});
        propsMask = w.LayerMask({"Props"});
        w.Step(kFixed);
    }
    Physics& physics() { return w.Service<Physics>(); }
    // What a ray down from high above `x` meets first, with `mask`.
    Collider* Down(float x, uint32_t mask = Physics::kAllLayers) {
        RaycastHit hit;
        return physics().Raycast({x, 10, 0}, {0, -1, 0}, hit, 100, mask) ? hit.collider : nullptr;
    }
};

TEST(QuerySync, AColliderPassedByForItsLayerIsWhereItIsForTheNextMaskThatTakesIt) {
    Scene s;
    BoxCollider& prop = Box(s.w, "Prop", {0, 0, 0}, {1, 1, 1});
    prop.gameObject().layer = kProps;
    s.w.Step(kFixed);
    prop.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(s.Down(5, s.defaultMask), nullptr);
    EXPECT_EQ(s.Down(0, s.propsMask), nullptr) << "left its old place";
    EXPECT_EQ(s.Down(5, s.propsMask), &prop);
    // Moved again, passed by again, then put on a layer the mask takes: found where it went.
    prop.transform().SetPosition({9, 0, 0});
    EXPECT_EQ(s.Down(9, s.defaultMask), nullptr);
    prop.gameObject().layer = 0;
    EXPECT_EQ(s.Down(9, s.defaultMask), &prop);
    EXPECT_EQ(s.Down(5), nullptr);
}

TEST(QuerySync, ATriggerPassedByIsWhereItIsForAQueryThatWantsTriggersOrOnceItTurnsSolid) {
    Scene s;
    BoxCollider& zone = Box(s.w, "Zone", {0, 0, 0}, {1, 1, 1}, true);
    s.w.Step(kFixed);
    zone.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(s.Down(5), nullptr);
    EXPECT_FALSE(s.physics().CheckSphere({0, 0, 0}, 0.2f, Physics::kAllLayers, true));
    EXPECT_TRUE(s.physics().CheckSphere({5, 0, 0}, 0.2f, Physics::kAllLayers, true));
    // Passed by for its layer by a query that wants triggers, then by one that does not.
    zone.transform().SetPosition({7, 0, 0});
    EXPECT_FALSE(s.physics().CheckSphere({7, 0, 0}, 0.2f, s.propsMask, true));
    EXPECT_EQ(s.Down(7), nullptr);
    EXPECT_TRUE(s.physics().CheckSphere({7, 0, 0}, 0.2f, s.defaultMask, true));
    // Moved and made solid: the next ray meets it there.
    zone.transform().SetPosition({9, 0, 0});
    EXPECT_EQ(s.Down(9), nullptr);
    zone.isTrigger = false;
    zone.transform().SetPosition({11, 0, 0});
    EXPECT_EQ(s.Down(11), &zone);
}

TEST(QuerySync, CollidersMovedByAnAncestorOrSharingATransformFollowIt) {
    Scene s;
    GameObject& parent = s.w.CreateObject("Parent");
    GameObject& child = s.w.CreateObject("Child", &parent.transform());
    auto& nested = child.AddComponent<BoxCollider>();
    child.layer = kProps;
    // Two on one object: the transform tells only the first, which passes it on.
    auto& first = Box(s.w, "Pair", {0, 0, 3}, {1, 1, 1});
    auto& second = first.gameObject().AddComponent<SphereCollider>();
    second.center = {0, 0, 2};
    s.w.Step(kFixed);
    parent.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(s.Down(5, s.defaultMask), nullptr);
    EXPECT_EQ(s.Down(5, s.propsMask), &nested);
    parent.transform().SetPosition({7, 0, 0});
    s.w.Step(kFixed);
    EXPECT_EQ(s.Down(7, s.propsMask), &nested);
    // Re-parented onto nothing, then moved on its own.
    child.transform().SetParent(nullptr);
    child.transform().SetPosition({-4, 0, 0});
    EXPECT_EQ(s.Down(-4, s.propsMask), &nested);

    RaycastHit hit;
    auto along = [&](float x) {
        return s.physics().Raycast({x, 0, -10}, {0, 0, 1}, hit, 100, s.defaultMask) ? hit.collider
                                                                                     : nullptr;
    };
    first.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(along(3), &first);
    EXPECT_EQ(along(0), nullptr);
    // The first one goes; the second still hears its transform.
    Transform& both = first.transform();
    s.w.Destroy(first);
    s.w.Step(kFixed);
    both.SetPosition({6, 0, 0});
    EXPECT_EQ(along(6), &second);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
}

// A shape rebuilt for bounds() between steps still changes tree at the next sync.
TEST(QuerySync, ASolidMadeATriggerStopsBlockingRaysAfterItsBoundsWereRead) {
    Scene s;
    BoxCollider& wall = Box(s.w, "Wall", {0, 0, 0}, {1, 1, 1});
    s.w.Step(kFixed);
    ASSERT_EQ(s.Down(0), &wall);
    wall.isTrigger = true;
    (void)wall.bounds();
    s.w.Step(kFixed);
    EXPECT_EQ(s.Down(0), nullptr);
    EXPECT_TRUE(s.physics().CheckSphere({0, 0, 0}, 0.2f, Physics::kAllLayers, true));
}

}  // namespace

namespace {

// The same ray, sweep or overlap asked again is answered from memory only while nothing it could
// meet changed: each change below must show in the very next answer.
TEST(QuerySync, ARepeatedQuerySeesEveryChangeOfWhatItCouldMeet) {
    struct Case {
        const char* what;
        void (*change)(BoxCollider& wall, World& w);
        bool blockedAfter;
    };
    const Case cases[] = {
        {"moved away", [](BoxCollider& b, World&) { b.transform().SetPosition({4, 5, 0}); }, false},
        {"disabled", [](BoxCollider& b, World&) { b.SetEnabled(false); }, false},
        {"put on a layer outside the mask", [](BoxCollider& b, World&) { b.gameObject().layer = kProps; },
         false},
        {"made a trigger and told", [](BoxCollider& b, World&) {
             b.isTrigger = true;
             b.Changed();
         }, false},
        {"shape put aside and told", [](BoxCollider& b, World&) {
             b.center = {2, 0, 0};
             b.Changed();
         }, false},
        {"destroyed", [](BoxCollider& b, World& w) { w.Destroy(&b.gameObject()); }, false},
        {"joined by another", [](BoxCollider&, World& w) { Box(w, "Other", {0, 5, 0}, {1, 1, 1}); },
         true},
    };
    for (const Case& k : cases) {
        Scene s;
        // Out of the way first, so that the first answers are misses.
        BoxCollider& wall = Box(s.w, "Wall", {4, 5, 0}, {1, 1, 1});
        s.w.Step(kFixed);
        RaycastHit hit;
        auto ray = [&] { return s.physics().Raycast({0, 0, 0}, {0, 1, 0}, hit, 20, s.defaultMask); };
        auto sweep = [&] {
            return s.physics().SphereCast({0, 0, 0}, 0.3f, {0, 1, 0}, hit, 20, s.defaultMask);
        };
        auto overlap = [&] { return s.physics().CheckSphere({0, 5, 0}, 0.3f, s.defaultMask); };
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(ray()) << k.what;
            EXPECT_FALSE(sweep()) << k.what;
            EXPECT_FALSE(overlap()) << k.what;
        }
        wall.transform().SetPosition({0, 5, 0});
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(overlap()) << k.what;
            EXPECT_TRUE(ray()) << k.what;
            EXPECT_NEAR(hit.distance, 4.5f, 1e-3f) << k.what;
            EXPECT_TRUE(sweep()) << k.what;
            EXPECT_NEAR(hit.distance, 4.2f, 0.02f) << k.what;
        }
        if (std::string(k.what) == "joined by another") wall.transform().SetPosition({4, 5, 0});
        k.change(wall, s.w);
        EXPECT_EQ(ray(), k.blockedAfter) << k.what;
        EXPECT_EQ(sweep(), k.blockedAfter) << k.what;
        EXPECT_EQ(overlap(), k.blockedAfter) << k.what;
        s.w.Step(kFixed);
        EXPECT_EQ(ray(), k.blockedAfter) << k.what << ", after a step";
        EXPECT_EQ(sweep(), k.blockedAfter) << k.what << ", after a step";
        EXPECT_EQ(overlap(), k.blockedAfter) << k.what << ", after a step";
    }
}

}  // namespace
