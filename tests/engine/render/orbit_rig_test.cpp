// The orbit rig turns only by named axes, reads them through the World's one hook, and puts the
// main camera on its orbit looking at the target.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/orbit_rig.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

struct RigScene {
    RigScene() {
        GameObject& camGo = w.CreateObject("Main Camera");
        camGo.tag = "MainCamera";
        cam = &camGo.AddComponent<Camera>();
        target = &w.CreateObject("Player").transform();
        target->SetPosition({10, 0, 5});
        rig = &w.CreateObject("Rig").AddComponent<OrbitRig>();
        rig->follow = target;
        rig->targetOffset = {0, 1, 0};
        rig->distance = 4;
        rig->horizontalAxis.value = 0;
        rig->verticalAxis.value = 0;
        rig->verticalAxis.invertInput = false;
        w.Service<OrbitAxisHook>().Set([this](const std::string& name) {
            asked.push_back(name);
            return name == "Mouse X" ? x : name == "Mouse Y" ? y : 0.0f;
        });
    }
    void Frame() { w.Step(1.0 / 50); }

    TempWorld tw;
    World& w = tw.world;
    Camera* cam = nullptr;
    Transform* target = nullptr;
    OrbitRig* rig = nullptr;
    float x = 0, y = 0;
    std::vector<std::string> asked;
};

}  // namespace

TEST(OrbitRigTest, TurnsOnlyWhileItsAxesCarryNames) {
    RigScene s;
    s.x = 3;
    s.y = 2;
    s.rig->horizontalAxis.inputAxisValue = 9;  // ignored while unnamed
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 0);
    EXPECT_FLOAT_EQ(s.rig->verticalAxis.value, 0);
    EXPECT_TRUE(s.asked.empty());

    s.rig->horizontalAxis.inputAxisName = "Mouse X";
    s.rig->verticalAxis.inputAxisName = "Mouse Y";
    s.Frame();
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 6);  // gain 1 per frame
    EXPECT_FLOAT_EQ(s.rig->verticalAxis.value, 4);
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.inputAxisValue, 3);
    EXPECT_EQ(s.asked, (std::vector<std::string>{"Mouse X", "Mouse Y", "Mouse X", "Mouse Y"}));

    // Released: names cleared, values zeroed; the view stays where it was turned to.
    s.rig->horizontalAxis.inputAxisName.clear();
    s.rig->verticalAxis.inputAxisName.clear();
    s.rig->horizontalAxis.inputAxisValue = 0;
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 6);
    EXPECT_EQ(s.asked.size(), 4u);

    // Disabled while a panel is open: no turn and no camera move.
    s.rig->horizontalAxis.inputAxisName = "Mouse X";
    s.rig->SetEnabled(false);
    Vec3 before = s.cam->transform().position();
    s.target->SetPosition({0, 0, 0});
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 6);
    EXPECT_EQ(s.cam->transform().position(), before);
}

TEST(OrbitRigTest, PlacesTheCameraOnItsOrbitLookingAtTheTarget) {
    struct Case {
        float yaw, pitch;
        Vec3 offsetFromPivot;
    };
    const Case cases[] = {
        {0, 0, {0, 0, -4}},
        {90, 0, {-4, 0, 0}},
        {180, 0, {0, 0, 4}},
        {0, 90, {0, 4, 0}},  // straight above, looking down
    };
    for (const Case& c : cases) {
        RigScene s;
        s.rig->verticalAxis.maxValue = 90;
        s.rig->horizontalAxis.value = c.yaw;
        s.rig->verticalAxis.value = c.pitch;
        s.Frame();
        Vec3 pivot{10, 1, 5};
        Transform& t = s.cam->transform();
        Vec3 off = t.position() - pivot;
        EXPECT_NEAR(off.x, c.offsetFromPivot.x, 1e-4f) << c.yaw << "," << c.pitch;
        EXPECT_NEAR(off.y, c.offsetFromPivot.y, 1e-4f) << c.yaw << "," << c.pitch;
        EXPECT_NEAR(off.z, c.offsetFromPivot.z, 1e-4f) << c.yaw << "," << c.pitch;
        EXPECT_LT(Vec3::Angle(t.forward(), pivot - t.position()), 0.01f);
    }
}

TEST(OrbitRigTest, YawWrapsAndPitchStopsAtItsLimits) {
    RigScene s;
    s.rig->horizontalAxis.inputAxisName = "Mouse X";
    s.rig->verticalAxis.inputAxisName = "Mouse Y";
    s.rig->verticalAxis.minValue = -20;
    s.rig->verticalAxis.maxValue = 70;
    s.x = 100;
    s.y = 50;
    s.Frame();
    s.Frame();  // yaw 200 -> -160; pitch 100 -> 70
    EXPECT_NEAR(s.rig->horizontalAxis.value, -160, 1e-3f);
    EXPECT_FLOAT_EQ(s.rig->verticalAxis.value, 70);
    s.y = -200;
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->verticalAxis.value, -20);

    // Held-input mode scales by the frame time; inverted input turns the other way.
    s.rig->horizontalAxis.speedMode = AxisSpeedMode::MaxSpeed;
    s.rig->horizontalAxis.speed = 50;
    s.rig->horizontalAxis.invertInput = true;
    s.rig->horizontalAxis.value = 0;
    s.x = 1;
    s.Frame();  // 1 x 50 deg/s x 0.02 s, inverted
    EXPECT_NEAR(s.rig->horizontalAxis.value, -1, 1e-4f);
}

TEST(OrbitRigTest, WithoutAHookItReadsTheInputAxes) {
    RigScene s;
    s.w.Service<OrbitAxisHook>().Reset();
    s.rig->horizontalAxis.inputAxisName = "Mouse X";
    s.w.Service<Input>().SetAxis("Mouse X", 2.5f);
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 2.5f);

    // A hook bound to a behaviour stops with it.
    GameObject& owner = s.w.CreateObject("Player controller");
    s.w.Service<OrbitAxisHook>().Set([](const std::string&) { return 10.0f; }, &owner);
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 12.5f);
    s.w.Destroy(owner);
    s.Frame();
    EXPECT_FLOAT_EQ(s.rig->horizontalAxis.value, 15.0f);
}

TEST(OrbitRigTest, ComesInFrontOfAWallBetweenItAndTheTarget) {
    RigScene s;  // pivot (10, 1, 5); camera 4 units behind it, at z = 1
    GameObject& wall = s.w.CreateObject("Wall");
    wall.transform().SetPosition({10, 1, 2.5f});
    auto& box = wall.AddComponent<BoxCollider>();
    box.size = {4, 4, 1};  // faces at z = 2 and z = 3
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 3 + s.rig->obstacleMargin, 1e-3f);

    // Off the obstacle layers, or with avoidance off, the wall is ignored.
    wall.layer = 5;
    s.rig->obstacleMask = ~(1u << 5);
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 1, 1e-3f);
    wall.layer = 0;
    s.rig->avoidObstacles = false;
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 1, 1e-3f);
}

TEST(OrbitRigTest, AWallLowerThanThePivotStillPullsTheCameraInFrontOfTheBody) {
    RigScene s;  // pivot (10, 1, 5), camera 4 behind and 2 up at pitch 30
    s.rig->verticalAxis.value = 30;
    GameObject& wall = s.w.CreateObject("Wall");
    // Chest-high, between the body and the camera, under the line from the pivot.
    wall.transform().SetPosition({10, 0.75f, 3.3f});
    wall.AddComponent<BoxCollider>().size = {4, 1.5f, 0.2f};
    s.Frame();
    float unblocked = Vec3::Distance(s.cam->transform().position(), {10, 1, 5});
    EXPECT_NEAR(unblocked, 4, 1e-3f);

    s.rig->bodyProbes = {0.9f};
    s.Frame();
    Vec3 at = s.cam->transform().position();
    // On the character's side of the wall, which faces the target at z = 3.4.
    EXPECT_GT(at.z, 3.4f);
    EXPECT_LT(Vec3::Distance(at, {10, 1, 5}), 4);

    // Allowed to look down more steeply, it sees over the wall from its full distance.
    s.rig->liftMaxPitch = 80;
    s.rig->liftSmoothTime = 0;
    s.Frame();
    at = s.cam->transform().position();
    EXPECT_NEAR(Vec3::Distance(at, {10, 1, 5}), 4, 1e-3f);
    EXPECT_GT(at.y, 1 + 4 * std::sin(30 * 3.14159f / 180));
    EXPECT_EQ(s.rig->verticalAxis.value, 30);

    // A wall right behind the body may hide the legs rather than put the camera in the head.
    s.rig->liftMaxPitch = 0;
    wall.transform().SetPosition({10, 0.3f, 4.5f});
    wall.GetComponent<BoxCollider>()->size = {4, 0.6f, 0.2f};
    s.Frame();
    s.Frame();
    EXPECT_NEAR(Vec3::Distance(s.cam->transform().position(), {10, 1, 5}), 4 * OrbitRig::kBodyFloorShare, 1e-3f);
}

TEST(OrbitRigTest, SmoothingLagsBehindAMovingTargetAndEasesBackOutAfterAnObstacle) {
    RigScene s;
    s.rig->followSmoothTime = 0.2f;
    s.rig->pullOutSmoothTime = 0.3f;
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 1, 1e-3f);  // the first frame snaps
    s.target->SetPosition({10, 0, 6});
    s.Frame();
    float z = s.cam->transform().position().z;
    EXPECT_GT(z, 1.0f);
    EXPECT_LT(z, 2.0f);
    for (int i = 0; i < 100; ++i) s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 2, 1e-2f);
    // A jump home is followed at once.
    s.target->SetPosition({10, 0, 40});
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 36, 1e-3f);

    // A wall comes between: in at once; it goes: back out over several frames.
    GameObject& wall = s.w.CreateObject("Wall");
    wall.transform().SetPosition({10, 1, 37.5f});
    wall.AddComponent<BoxCollider>().size = {4, 4, 1};
    s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 38 + s.rig->obstacleMargin, 1e-3f);
    s.w.Destroy(wall);
    s.Frame();
    s.Frame();
    z = s.cam->transform().position().z;
    EXPECT_LT(z, 38.2f);
    EXPECT_GT(z, 36.0f);
    for (int i = 0; i < 100; ++i) s.Frame();
    EXPECT_NEAR(s.cam->transform().position().z, 36, 1e-2f);
}

TEST(OrbitRigTest, AWallThatComesWhileTheViewStandsStillPullsInAtOnceAndIsSeenOverSoonAfter) {
    RigScene s;  // pivot (10, 1, 5), camera 4 behind and 2 up at pitch 30
    s.rig->verticalAxis.value = 30;
    s.rig->liftMaxPitch = 80;
    s.rig->liftSmoothTime = 0;
    s.Frame();
    s.Frame();
    EXPECT_NEAR(Vec3::Distance(s.cam->transform().position(), {10, 1, 5}), 4, 1e-3f);

    // Across the line to the camera, low enough to look over from higher up.
    GameObject& wall = s.w.CreateObject("Wall");
    wall.transform().SetPosition({10, 1.5f, 3.3f});
    wall.AddComponent<BoxCollider>().size = {4, 3, 0.2f};
    s.Frame();
    Vec3 at = s.cam->transform().position();
    EXPECT_GT(at.z, 3.4f);
    EXPECT_LT(Vec3::Distance(at, {10, 1, 5}), 4 * OrbitRig::kLiftBelowShare);

    for (int i = 0; i * (1.0 / 50) < OrbitRig::kLiftRecheckSeconds + 0.02; ++i) s.Frame();
    at = s.cam->transform().position();
    EXPECT_GT(Vec3::Distance(at, {10, 1, 5}), 4 * OrbitRig::kLiftBelowShare);
    EXPECT_GT(at.y, 1 + 4 * std::sin(30 * 3.14159f / 180));
    EXPECT_EQ(s.rig->verticalAxis.value, 30);
}
