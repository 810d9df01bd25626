// Screen points mapped into a rectangle's local plane on overlay, camera and world canvases.
#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "support/temp_world.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using namespace uitest;

namespace {

class ScreenToLocalTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.Service<Screen>().Set(1600, 900);
    }
    // A 2x-scaled canvas (reference 800 wide, keep the width) with a 200 x 100 element whose
    // bottom-left corner sits at canvas point (100, 50): screen pixels (200, 100) to (600, 300).
    RectTransform& ScaledElement(Canvas& canvas) {
        auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
        scaler.referenceResolution = {800, 600};
        scaler.matchWidthOrHeight = 0;
        return MakeElement(w, canvas.transform(), {100, 50}, {200, 100});
    }
    TempWorld tw;
    World& w = tw.world;
};

struct MapCase {
    Vec2 screen;
    Vec2 local;  // relative to the element's bottom-left pivot
    bool inside;
};
const MapCase kCases[] = {
    {{300, 200}, {50, 50}, true},
    {{200, 100}, {0, 0}, true},
    {{599, 299}, {199.5f, 99.5f}, true},
    {{100, 700}, {-50, 300}, false},
};

void ExpectMaps(const RectTransform& rt, const Camera* cam, const char* what) {
    for (const MapCase& c : kCases) {
        Vec2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.screen, cam, local)) << what;
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << what << " at " << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << what << " at " << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.screen, cam), c.inside) << what;
    }
}

}  // namespace

TEST_F(ScreenToLocalTest, OverlayCanvasMapsPixelsThroughItsScale) {
    Canvas& canvas = MakeCanvas(w);
    RectTransform& rt = ScaledElement(canvas);
    ExpectMaps(rt, nullptr, "overlay");
    // An overlay has no plane in the world; a camera passed in changes nothing.
    Camera& cam = MakeMainCamera(w, {5, 5, 5}, {30, 40, 0});
    ExpectMaps(rt, &cam, "overlay with a camera");
}

TEST_F(ScreenToLocalTest, CameraCanvasMapsThroughItsCameraPlane) {
    for (bool ortho : {false, true}) {
        TempWorld local;
        World& lw = local.world;
        lw.Service<Screen>().Set(1600, 900);
        Camera& cam = MakeMainCamera(lw, {3, 2, -10}, {10, 25, 0});
        cam.orthographic = ortho;
        Canvas& canvas = MakeCanvas(lw, RenderMode::ScreenSpaceCamera);
        canvas.worldCamera = &cam;
        canvas.planeDistance = 7;
        auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
        scaler.referenceResolution = {800, 600};
        RectTransform& rt = MakeElement(lw, canvas.transform(), {100, 50}, {200, 100});
        ExpectMaps(rt, &cam, ortho ? "orthographic camera canvas" : "perspective camera canvas");
        // The element's plane lies where the camera sees it: its corner projects to (200, 100).
        Vec3 corner = canvas.CanvasToWorld(rt.pivotInCanvas());
        Vec3 screen = cam.WorldToScreenPoint(corner);
        EXPECT_NEAR(screen.x, 200, 0.05f);
        EXPECT_NEAR(screen.y, 100, 0.05f);
        EXPECT_NEAR(screen.z, 7, 1e-3f);
    }
}

TEST_F(ScreenToLocalTest, WorldCanvasNeedsARayThatMeetsItsPlane) {
    Camera& cam = MakeMainCamera(w);
    Canvas& canvas = MakeCanvas(w, RenderMode::WorldSpace);
    auto& root = *canvas.gameObject().GetComponent<RectTransform>();
    root.sizeDelta = {200, 100};
    canvas.transform().SetPosition({0, 0, 10});
    canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 world units
    RectTransform& rt = MakeElement(w, canvas.transform(), {0, 0}, {100, 50});

    // The element is the canvas's bottom-left quarter; its centre is 0.5 left and 0.25 down.
    Vec3 centre = cam.WorldToScreenPoint({-0.5f, -0.25f, 10});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {centre.x, centre.y}, &cam, local));
    EXPECT_NEAR(local.x, 50, 1e-2f);
    EXPECT_NEAR(local.y, 25, 1e-2f);
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {centre.x, centre.y}, nullptr, local));

    // Looking along the plane, and looking away from it.
    cam.transform().SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {800, 450}, &cam, local));
    cam.transform().SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {800, 450}, &cam, local));
}
