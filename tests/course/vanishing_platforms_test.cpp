// The rotating gap and the drop-away platform, stepped frame by frame in a real World.
#include <gtest/gtest.h>

#include <vector>

#include "course/invisible_platform.hpp"
#include "course/platform_invisible.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

// Exact in binary, so the 2-second waits end on known frames.
constexpr double kFrame = 0.25;

void Frames(engine::World& w, int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}

// Nine platforms: the ninth is only ever shown, never hidden. It starts inactive.
struct Row {
    TempWorld tw;
    engine::World& world = tw.world;
    std::vector<engine::GameObject*> objects;
    InvisiblePlatform& gap = Make();

    InvisiblePlatform& Make() {
        auto& g = world.CreateObject("Gap").AddComponent<InvisiblePlatform>();
        for (int i = 0; i < 9; ++i) {
            engine::GameObject& o = world.CreateObject("Platform" + std::to_string(i));
            objects.push_back(&o);
            g.platform.push_back(o);
        }
        objects[8]->SetActive(false);
        return g;
    }
    std::vector<int> Hidden() const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(objects.size()); ++i)
            if (!objects[static_cast<size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    }
};

using Hidden = std::vector<int>;

// The routine starts with the first frame (at 0.25 s), so its steps come at 2.25, 4.25, ...
TEST(InvisiblePlatform, HidesOneEntryAfterAnotherEveryTwoSeconds) {
    Row r;
    Frames(r.world, 8);
    EXPECT_EQ(r.Hidden(), Hidden{8});
    for (int k = 1; k <= 9; ++k) {
        Frames(r.world, k == 1 ? 1 : 8);
        SCOPED_TRACE(k);
        EXPECT_EQ(r.Hidden(), Hidden{(k - 1) % 8});
        EXPECT_EQ(r.gap.number, k % 8);
    }
}

// A second chain a second behind the first: each hides the next index, so the gap moves
// every second.
TEST(InvisiblePlatform, RestartTimerAddsAChainBesideTheRunningOne) {
    Row r;
    Frames(r.world, 5);
    r.gap.RestartTimer();
    Frames(r.world, 4);
    EXPECT_EQ(r.Hidden(), Hidden{0});
    for (int k = 1; k <= 4; ++k) {
        Frames(r.world, 4);
        EXPECT_EQ(r.Hidden(), Hidden{k});
    }
}

// Disabling the object ends the chain; enabling it again does not restart it, RestartTimer does.
TEST(InvisiblePlatform, DisablingStopsTheChainUntilRestartTimer) {
    Row r;
    Frames(r.world, 9);
    ASSERT_EQ(r.Hidden(), Hidden{0});
    r.gap.gameObject().SetActive(false);
    Frames(r.world, 1);
    r.gap.gameObject().SetActive(true);
    Frames(r.world, 16);
    EXPECT_EQ(r.Hidden(), Hidden{0});
    EXPECT_TRUE(r.gap.Invoke("RestartTimer"));
    Frames(r.world, 8);
    EXPECT_EQ(r.Hidden(), Hidden{1});
}

TEST(InvisiblePlatform, StandsStillWhilePaused) {
    Row r;
    Frames(r.world, 9);
    r.world.time().timeScale = 0.0f;
    Frames(r.world, 40);
    EXPECT_EQ(r.Hidden(), Hidden{0});
    r.world.time().timeScale = 1.0f;
    Frames(r.world, 8);
    EXPECT_EQ(r.Hidden(), Hidden{1});
}

// A platform with its solid box, its mesh and a trigger above it; bodies drop in one fixed
// step a frame.
struct Dropper {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::GameObject& platform = world.CreateObject("Platform");
    engine::BoxCollider& solid = platform.AddComponent<engine::BoxCollider>();
    engine::MeshRenderer& mesh = platform.AddComponent<engine::MeshRenderer>();
    engine::GameObject& sensor = world.CreateObject("Sensor", &platform.transform());
    PlatformInvisible& drop = Make();

    PlatformInvisible& Make() {
        sensor.transform().SetLocalPosition({0, 1, 0});
        auto& box = sensor.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        auto& d = sensor.AddComponent<PlatformInvisible>();
        d.objCol = &solid;
        d.objMesh = &mesh;
        return d;
    }
    void Land(const char* tag) {
        engine::GameObject& body = world.CreateObject("Body");
        body.tag = tag;
        body.transform().SetPosition({0, 1, 0});
        body.AddComponent<engine::SphereCollider>().radius = 0.2f;
    }
    bool solidAndShown() const { return solid.enabled() && mesh.enabled(); }
};

TEST(PlatformInvisible, DropsASecondAfterThePlayerLandsAndStaysGone) {
    Dropper d;
    d.Land("Player");
    Frames(d.world, 1, 0.02);
    // Entered in that frame's fixed step, at 0.02 s.
    Frames(d.world, 48, 0.02);
    EXPECT_TRUE(d.solidAndShown());
    Frames(d.world, 2, 0.02);
    EXPECT_FALSE(d.solid.enabled());
    EXPECT_FALSE(d.mesh.enabled());
    Frames(d.world, 200, 0.02);
    EXPECT_FALSE(d.solidAndShown());
}

TEST(PlatformInvisible, IgnoresAnythingButThePlayer) {
    Dropper d;
    d.Land("Bot");
    d.Land("Untagged");
    Frames(d.world, 100, 0.02);
    EXPECT_TRUE(d.solidAndShown());
}

}  // namespace
}  // namespace game
