// Rectangle layout from anchors, pivot and size, and the canvas scaler's screen fit.
#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "support/temp_world.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using namespace uitest;

TEST(RectTransformTest, LaysOutInsideTheParentRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;  // in canvas space, the parent being (100, 50, 400 x 200)
    };
    // The size is the anchor span times the parent's size, plus sizeDelta; the pivot lands at its
    // place within the anchor span, plus anchoredPosition. For the top-right row the anchor is the
    // parent's corner (500, 250), the pivot lands at (490, 245), and a 40 x 20 box hanging left
    // and down from it starts at (450, 225). The stretched row is 400 - 20 by 200 - 10 around the
    // centre (300, 150), so it starts at (110, 55).
    const Case cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        {"offset from top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {40, 20}, {450, 225, 40, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 55, 400, 30}},
        {"pivot at the left edge", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {10, 0}, {40, 20}, {310, 140, 40, 20}},
    };
    for (const Case& c : cases) {
        TempWorld tw;
        World& w = tw.world;
        w.Service<Screen>().Set(1000, 500);
        Canvas& canvas = MakeCanvas(w);
        RectTransform& parent = MakeElement(w, canvas.transform(), {100, 50}, {400, 200});
        GameObject& go = w.CreateObject("Child", &parent.transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        // Read straight after the fields are set, with no frame in between, so the layout must be
        // up to date on reading.
        Rect r = rt.canvasRect();
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
        // Local rectangle is the same box around the pivot.
        Rect local = rt.rect();
        // With pivot 0.5 and width 40 the box starts at -20; with pivot 0 it starts at 0.
        EXPECT_FLOAT_EQ(local.x, -c.pivot.x * r.width) << c.name;
        EXPECT_FLOAT_EQ(local.width, r.width) << c.name;
    }
}

TEST(RectTransformTest, CanvasRootFillsTheScaledScreen) {
    TempWorld tw;
    World& w = tw.world;
    w.Service<Screen>().Set(1600, 900);
    Canvas& canvas = MakeCanvas(w);
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {800, 600};
    scaler.matchWidthOrHeight = 0;  // keep the width: scale 2
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    Rect root = canvas.gameObject().GetComponent<RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(root.width, 800);
    // The height follows from the screen, 900 / 2, and not from the reference height of 600.
    EXPECT_FLOAT_EQ(root.height, 450);
    // A stretched child covers the whole screen in pixels.
    GameObject& go = w.CreateObject("Panel", &canvas.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.Stretch();
    Rect px = rt.screenRect();
    EXPECT_FLOAT_EQ(px.width, 1600);
    EXPECT_FLOAT_EQ(px.height, 900);
}

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The logarithms make opposite factors cancel: 2 and 0.5 blend evenly to 1, where a plain
    // average would give 1.25. A width of 0 has no finite logarithm, so that row needs its own
    // answer.
    const Case cases[] = {
        {{1600, 1200}, 0.0f, 2.0f},    // same aspect: either way 2
        {{1600, 1200}, 1.0f, 2.0f},
        {{1600, 300}, 0.0f, 2.0f},     // keep width
        {{1600, 300}, 1.0f, 0.5f},     // keep height
        {{1600, 300}, 0.5f, 1.0f},     // geometric mean of 2 and 0.5
        {{400, 1200}, 0.25f, 0.70710678f},  // 2^(0.75 * -1 + 0.25 * 1)
        {{0, 600}, 0.0f, 1.0f},        // degenerate screen: no scaling
    };
    TempWorld tw;
    auto& scaler = tw.world.CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler.referenceResolution = {800, 600};
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // In this mode the screen size no longer matters: the same 1600 x 300 gave 2, 0.5 and 1 above.
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({1600, 300}), 1.5f);
}
