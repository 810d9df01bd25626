// Fitting the camera and the canvas to the screen: which side is kept at which aspect, and
// what the camera then shows.
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/camera_wh.hpp"
#include "content/kit/change_screen.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/core/mathf.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using engine::mathf::kDeg2Rad;
using engine::mathf::kRad2Deg;

// Horizontal field of view, in degrees, of a vertical one at an aspect.
double HorizontalFov(double verticalDeg, double aspect) {
    // The tangent of the half angle grows in proportion to the aspect, not the angle itself. For
    // 60 degrees at 0.5625: tan(30) x 0.5625 = 0.3248, whose arctangent is 17.99 degrees, so the
    // result is about 35.98.
    return 2 * std::atan(std::tan(verticalDeg * kDeg2Rad / 2) * aspect) * kRad2Deg;
}

struct Rig {
    // Builds a camera with its fitter and a canvas with its scaler, then links both to one
    // ChangeScreen. The links are set before EndBuild, so they are in place when the first step
    // runs.
    explicit Rig(engine::World& w, bool orthographic = false) {
        w.BeginBuild();
        engine::GameObject& cam = w.CreateObject("Main Camera");
        // ChangeScreen acts only when there is a camera with this tag; one test removes it to show
        // that.
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographic = orthographic;
        camera->fieldOfView = 60;
        camera->orthographicSize = 5;
        fit = &cam.AddComponent<CameraWH>();
        engine::GameObject& ui = w.CreateObject("Canvas");
        scaler = &ui.AddComponent<engine::CanvasScaler>();
        // 720 / 1280 = 0.5625, the aspect the tests below use as the design's.
        scaler->referenceResolution = {720, 1280};
        // Neither of the two values ChangeScreen picks, so a scaler it has not touched can be told
        // from one it has.
        scaler->matchWidthOrHeight = 0.5f;
        change = &ui.AddComponent<ChangeScreen>();
        change->CameraWH = fit;
        change->CanvasScaler = scaler;
        w.EndBuild();
    }
    engine::Camera* camera;
    CameraWH* fit;
    engine::CanvasScaler* scaler;
    ChangeScreen* change;
};

struct AspectCase {
    int width, height;
    // The weight expected on both the camera fitter and the canvas scaler: 1 keeps the height, 0
    // the width. The limit of 1.7 itself counts as wide.
    float match;
};

class ChangeScreenTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(ChangeScreenTest, WideScreensKeepTheHeightTheRestTheWidth) {
    TempWorld tw;
    tw.world.Service<engine::Screen>().Set(GetParam().width, GetParam().height);
    Rig rig(tw.world);
    tw.world.Step(kFrame);
    EXPECT_EQ(rig.fit->WidthOrHeight, GetParam().match);
    EXPECT_EQ(rig.scaler->matchWidthOrHeight, GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Aspects, ChangeScreenTest,
                         ::testing::Values(AspectCase{1700, 1000, 1},   // exactly 1.7
                                           AspectCase{1920, 1080, 1},   // 16:9
                                           AspectCase{2400, 1080, 1},   // 20:9
                                           AspectCase{1699, 1000, 0},   // just below 1.7
                                           AspectCase{1024, 768, 0},    // 4:3
                                           AspectCase{720, 1280, 0},    // the design portrait
                                           AspectCase{900, 1950, 0}));  // 9:19.5

TEST(ChangeScreen, WithoutAMainCameraLeavesBothAlone) {
    TempWorld tw;
    Rig rig(tw.world);
    // Done after the build but before the first step, so ChangeScreen never sees a tagged camera.
    rig.camera->gameObject().tag = "Untagged";
    // Unlike 0, 1 and the scaler's 0.5, so a write to either component would show.
    rig.fit->WidthOrHeight = 0.25f;
    tw.world.Step(kFrame);
    EXPECT_EQ(rig.fit->WidthOrHeight, 0.25f);
    EXPECT_EQ(rig.scaler->matchWidthOrHeight, 0.5f);
}

TEST(CameraWH, StartRecordsTheDesignView) {
    TempWorld tw;
    Rig rig(tw.world);
    tw.world.Step(kFrame);
    EXPECT_FLOAT_EQ(rig.fit->targetAspect, 0.5625f);
    EXPECT_FLOAT_EQ(rig.fit->initialFov, 60);
    EXPECT_FLOAT_EQ(rig.fit->initialSize, 5);
    EXPECT_NEAR(rig.fit->horizontalFov, HorizontalFov(60, 0.5625), 1e-3);
}

struct FitCase {
    int width, height;
};

class CameraFitTest : public ::testing::TestWithParam<FitCase> {
  protected:
    // The cast comes before the division; in whole numbers 900 / 1950 would be 0.
    double Aspect() const { return double(GetParam().width) / GetParam().height; }
    // The same limit as in the ChangeScreen cases, since that component picks the weight the
    // camera follows here.
    bool Wide() const { return Aspect() >= 1.7; }
};

// On a narrow screen the design width stays in view; on a wide one the authored height does.
TEST_P(CameraFitTest, PerspectiveKeepsTheDesignWidthOrTheAuthoredHeight) {
    TempWorld tw;
    tw.world.Service<engine::Screen>().Set(GetParam().width, GetParam().height);
    Rig rig(tw.world);
    // Several frames, so the result does not hang on which component updates first, and a fit that
    // built on its own last result would drift and fail.
    tw.world.Run(3 * kFrame);
    if (Wide()) {
        EXPECT_NEAR(rig.camera->fieldOfView, 60, 1e-3);
    } else {
        // The vertical angle differs from screen to screen while the horizontal one stays at about
        // 35.98 degrees. On the square screen the two are equal.
        EXPECT_NEAR(HorizontalFov(rig.camera->fieldOfView, Aspect()), HorizontalFov(60, 0.5625),
                    1e-3);
    }
}

TEST_P(CameraFitTest, OrthographicKeepsTheDesignWidthOrTheAuthoredHeight) {
    TempWorld tw;
    tw.world.Service<engine::Screen>().Set(GetParam().width, GetParam().height);
    Rig rig(tw.world, /*orthographic=*/true);
    tw.world.Run(3 * kFrame);
    if (Wide()) {
        EXPECT_NEAR(rig.camera->orthographicSize, 5, 1e-4);
    } else {
        // Half the view's width: the design's 5 x 0.5625.
        EXPECT_NEAR(rig.camera->orthographicSize * Aspect(), 5 * 0.5625, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{900, 1950}, FitCase{720, 1280},
                                           FitCase{1080, 1080}, FitCase{1024, 768},
                                           FitCase{1920, 1080}));

TEST(CameraWH, PortraitPhoneWidensTheVerticalView) {
    TempWorld tw;
    tw.world.Service<engine::Screen>().Set(900, 1950);
    Rig rig(tw.world);
    tw.world.Run(3 * kFrame);
    // tan(v/2) = tan(30) x 0.5625 / (900/1950): about 70.3 degrees.
    EXPECT_NEAR(rig.camera->fieldOfView, 70.264, 0.01);
}

TEST(CameraWH, HalfwayBlendAndOutOfRangeWeights) {
    TempWorld tw;
    tw.world.Service<engine::Screen>().Set(900, 1950);
    Rig rig(tw.world);
    // Otherwise ChangeScreen could overwrite the weights that this test sets by hand.
    rig.change->SetEnabled(false);
    // The first step records horizontalFov, which the next line needs.
    tw.world.Step(kFrame);
    double keepWidth = CameraWH::CalcVerticalFov(rig.fit->horizontalFov, 900.0f / 1950.0f);
    rig.fit->WidthOrHeight = 0.5f;
    tw.world.Step(kFrame);
    // The blend is linear in degrees: (70.264 + 60) / 2 is about 65.13.
    EXPECT_NEAR(rig.camera->fieldOfView, (keepWidth + 60) / 2, 1e-3);
    // Weights are held to the range 0 to 1, so 7 acts as 1 and gives the authored 60 degrees,
    // while -3 below acts as 0 and keeps the width.
    rig.fit->WidthOrHeight = 7;
    tw.world.Step(kFrame);
    EXPECT_NEAR(rig.camera->fieldOfView, 60, 1e-4);
    rig.fit->WidthOrHeight = -3;
    tw.world.Step(kFrame);
    EXPECT_NEAR(rig.camera->fieldOfView, keepWidth, 1e-4);
}

}  // namespace
}  // namespace game
