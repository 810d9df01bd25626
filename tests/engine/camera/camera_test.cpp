// Cameras: screen <-> world mappings agree with each other and with the matrices the renderer
// draws with; the main camera is the enabled one tagged "MainCamera".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

// Compares each axis separately without stopping, so a failure reports all the axes that are off,
// labelled with what was compared.
void ExpectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Sets the values for both projections whatever the kind, so a test can switch orthographic later
// on the same camera. The world owns the camera, and the reference is good only while that world
// lives.
Camera& MakeCamera(World& world, Vec3 pos, Vec3 euler, bool ortho) {
    GameObject& go = world.CreateObject("Camera");
    auto& cam = go.AddComponent<Camera>();
    cam.orthographic = ortho;
    cam.fieldOfView = 50;
    cam.orthographicSize = 4;
    go.transform().SetPosition(pos);
    go.transform().SetEulerAngles(euler);
    return cam;
}

}  // namespace

TEST(CameraTest, ScreenRaysAndWorldToScreenAreInverse) {
    struct Case {
        bool ortho;
        int w, h;
        Vec3 pos, euler;
    };
    const Case cases[] = {
        {false, 1280, 720, {0, 0, 0}, {0, 0, 0}},
        {false, 720, 1280, {3, 5, -2}, {20, 135, 0}},
        {true, 1280, 720, {0, 10, 0}, {90, 0, 0}},
        {true, 800, 600, {-4, 1, 7}, {-10, 300, 15}},
    };
    // Some points lie outside the smaller screens, such as x = 1279 on a width of 720. The
    // mappings must extend past the edges without clamping.
    const Vec2 points[] = {{0, 0}, {640, 360}, {1279, 10}, {17, 700}, {400, 100}};
    for (const Case& c : cases) {
        TempWorld tw;
        tw.world.Service<Screen>().Set(c.w, c.h);
        Camera& cam = MakeCamera(tw.world, c.pos, c.euler, c.ortho);
        for (Vec2 p : points) {
            Ray ray = cam.ScreenPointToRay(p);
            Vec3 world = ray.GetPoint(12.5f);
            // The result's z carries the depth, which is what lets ScreenToWorldPoint recover the
            // same world point and not just some point on the ray.
            Vec3 back = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, p.x, 0.02f) << c.w << "x" << c.h << " ortho " << c.ortho;
            EXPECT_NEAR(back.y, p.y, 0.02f);
            ExpectNear(cam.ScreenToWorldPoint(back), world, 1e-3f, "screen to world");
        }
    }
}

TEST(CameraTest, ViewVolumeEdgesFollowFieldOfViewAndScreenAspect) {
    TempWorld tw;
    // 1600 by 800 gives an aspect of 2, so horizontal extents are twice the vertical ones.
    tw.world.Service<Screen>().Set(1600, 800);
    Camera& cam = MakeCamera(tw.world, {}, {}, false);
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    // Top centre: half the vertical field of view above the axis.
    Ray top = cam.ScreenPointToRay({800, 800});
    EXPECT_NEAR(Vec3::Angle(top.direction, Vec3::Forward()), 25.0f, 1e-3f);
    EXPECT_GT(top.direction.y, 0);
    // The pixel at half the width and half the height lies on the camera's axis.
    ExpectNear(cam.ScreenPointToRay({800, 400}).direction, Vec3::Forward(), 1e-6f, "centre");
    // A point behind the camera reports a negative depth.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0);

    cam.orthographic = true;
    Ray right = cam.ScreenPointToRay({1600, 400});
    // The orthographic size is half the view's height: 4 * 2 = 8 units to the right edge.
    // Orthographic rays start on the near plane and run parallel, so the origin moves with the
    // pixel and the direction does not.
    ExpectNear(right.origin, {cam.orthographicSize * 2, 0, cam.nearClipPlane}, 1e-4f, "ortho edge");
    ExpectNear(right.direction, Vec3::Forward(), 1e-6f, "ortho direction");
}

TEST(CameraTest, MatricesProjectLikeWorldToScreenPoint) {
    for (bool ortho : {false, true}) {
        TempWorld tw;
        Camera& cam = MakeCamera(tw.world, {2, 3, -8}, {15, 30, 0}, ortho);
        // The view matrix stands on the right because it applies first: world to camera, then
        // camera to clip space.
        Mat4 viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
        Vec2 size = cam.pixelSize();
        for (Vec3 p : {Vec3{2, 3, 0}, Vec3{5, 1, 4}, Vec3{-1, 6, 10}}) {
            Vec3 ndc = viewProj.MultiplyPoint(p);
            Vec3 screen = cam.WorldToScreenPoint(p);
            // Normalized coordinates run from -1 to 1, so adding 1 and halving gives a fraction of
            // the screen: 0 is the middle, 1 the right or top edge.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * size.x, screen.x, 0.05f) << "ortho " << ortho;
            EXPECT_NEAR((ndc.y + 1) * 0.5f * size.y, screen.y, 0.05f);
            // In front of the camera and inside the depth range.
            EXPECT_GT(screen.z, 0);
            EXPECT_GT(ndc.z, -1);
            EXPECT_LT(ndc.z, 1);
        }
    }
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    TempWorld tw;
    World& w = tw.world;
    EXPECT_EQ(Camera::Main(w), nullptr);

    w.CreateObject("Untagged camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(w), nullptr);

    GameObject& hidden = w.CreateObject("Hidden");
    hidden.tag = "MainCamera";
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    GameObject& off = w.CreateObject("Disabled");
    off.tag = "MainCamera";
    off.AddComponent<Camera>().SetEnabled(false);
    // Three cameras exist, and each fails one condition: no tag, inactive object, disabled
    // component.
    EXPECT_EQ(Camera::Main(w), nullptr);

    GameObject& main = w.CreateObject("Main");
    main.tag = "MainCamera";
    auto& cam = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(w), &cam);

    hidden.SetActive(true);
    // Two cameras qualify here, so only the presence of an answer is checked.
    EXPECT_NE(Camera::Main(w), nullptr);
    w.Destroy(hidden);
    w.Destroy(main);
    // Destroyed objects must drop out at once, without a Step in between.
    EXPECT_EQ(Camera::Main(w), nullptr);
}

// The answer is kept between frames; every change that could alter it must be seen at once.
TEST(CameraTest, MainFollowsEveryChangeAfterItWasAnswered) {
    TempWorld tw;
    World& w = tw.world;
    GameObject& rig = w.CreateObject("Rig");
    // A is a child of Rig, so switching or destroying the rig affects A's camera without touching
    // A itself.
    GameObject& a = w.CreateObject("A", &rig.transform());
    a.tag = "MainCamera";
    auto& camA = a.AddComponent<Camera>();
    GameObject& b = w.CreateObject("B");
    auto& camB = b.AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(w), &camA);

    b.tag = "MainCamera";
    EXPECT_EQ(Camera::Main(w), &camA) << "the earlier object still wins";
    a.tag = "Untagged";
    EXPECT_EQ(Camera::Main(w), &camB);
    a.tag = "MainCamera";
    // Both objects carry the tag now, so enabling and disabling alone decides whether B's camera
    // can be chosen.
    camB.SetEnabled(false);
    EXPECT_EQ(Camera::Main(w), &camA);
    rig.SetActive(false);
    EXPECT_EQ(Camera::Main(w), nullptr);
    camB.SetEnabled(true);
    // The earlier camera is inactive through its parent, so the later one takes over.
    EXPECT_EQ(Camera::Main(w), &camB);
    // Removes only the component; object B stays, still tagged, and must not be chosen without a
    // camera.
    w.Destroy(&camB);
    EXPECT_EQ(Camera::Main(w), nullptr);
    rig.SetActive(true);
    EXPECT_EQ(Camera::Main(w), &camA);
    w.Destroy(rig);
    EXPECT_EQ(Camera::Main(w), nullptr);
    // The answer must also stay null after a frame has passed since the destruction.
    w.Step(0.1);
    EXPECT_EQ(Camera::Main(w), nullptr);
}
