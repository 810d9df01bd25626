// Taps on world objects: a ray from the camera through the finger hits a collider (or a
// world-space canvas) and the handler on that object, or above it, gets the click.
#include <gtest/gtest.h>

#include "engine/physics/collider.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "support/temp_world.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using namespace uitest;

namespace {

struct WorldScene {
    WorldScene() {
        w.Service<Screen>().Set(1000, 1000);
        w.Service<EventSystem>();
        cam = &MakeMainCamera(w);  // at the origin, looking along +z
    }
    GameObject& Box(Vec3 position, const char* name = "Box") {
        GameObject& go = w.CreateObject(name);
        go.transform().SetPosition(position);
        go.AddComponent<BoxCollider>();
        return go;
    }
    void Tap(Vec2 p) {
        auto& input = w.Service<Input>();
        input.SetTouch(0, p);
        w.Step(1.0 / 60);
        input.EndTouch(0);
        w.Step(1.0 / 60);
    }
    Vec2 ScreenOf(Vec3 p) {
        Vec3 s = cam->WorldToScreenPoint(p);
        return {s.x, s.y};
    }

    TempWorld tw;
    World& w = tw.world;
    Camera* cam = nullptr;
};

}  // namespace

TEST(WorldTapTest, ATapThroughTheCameraReachesTheColliderHandler) {
    WorldScene s;
    auto& buy = s.Box({0, 0, 10}, "Buy").AddComponent<Recorder>();
    s.Tap({500, 500});
    EXPECT_EQ(buy.Kinds(), "down up click");
    ASSERT_FALSE(buy.events.empty());
    EXPECT_EQ(buy.events[0].pressCamera, s.cam);
    EXPECT_EQ(buy.events[0].pointerId, 0);

    buy.events.clear();
    s.Tap(s.ScreenOf({3, 0, 10}));  // beside the box
    EXPECT_EQ(buy.Kinds(), "");
}

TEST(WorldTapTest, WhatStandsInFrontDecides) {
    struct Case {
        const char* name;
        std::function<void(WorldScene&, GameObject& target)> arrange;
        const char* targetGets;
    };
    const Case cases[] = {
        {"nothing in the way", [](WorldScene&, GameObject&) {}, "down up click"},
        {"a nearer collider without a handler takes the tap",
         [](WorldScene& s, GameObject&) { s.Box({0, 0, 5}, "Wall"); }, ""},
        {"a collider farther away changes nothing",
         [](WorldScene& s, GameObject&) { s.Box({0, 0, 20}, "Far wall"); }, "down up click"},
        {"a screen overlay covers the world",
         [](WorldScene& s, GameObject&) {
             Canvas& canvas = MakeCanvas(s.w);
             MakeElement(s.w, canvas.transform(), {400, 400}, {200, 200}, "Panel");
         },
         ""},
        {"the handler sits on the collider's parent",
         [](WorldScene& s, GameObject& target) {
             GameObject& child = s.Box({0, 0, 9.5f}, "Child collider");
             child.transform().SetParent(&target.transform());
         },
         "down up click"},
        {"a hidden target is passed over", [](WorldScene&, GameObject& target) { target.SetActive(false); }, ""},
    };
    for (const Case& c : cases) {
        WorldScene s;
        GameObject& target = s.Box({0, 0, 10}, "Target");
        auto& rec = target.AddComponent<Recorder>();
        c.arrange(s, target);
        s.Tap({500, 500});
        EXPECT_EQ(rec.Kinds(), c.targetGets) << c.name;
    }
}

TEST(WorldTapTest, AWorldCanvasButtonIsTappedThroughTheCamera) {
    WorldScene s;
    Canvas& canvas = MakeCanvas(s.w, RenderMode::WorldSpace);
    canvas.gameObject().GetComponent<RectTransform>()->sizeDelta = {200, 100};
    canvas.transform().SetPosition({2, 1, 8});
    canvas.transform().SetEulerAngles({0, 20, 0});  // turned a little toward the side
    canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& rt = MakeElement(s.w, canvas.transform(), {0, 0}, {100, 100}, "Buy");
    auto& button = rt.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });

    // The button is the canvas's left half: its centre is half a unit left of the canvas centre.
    Vec3 centre = canvas.transform().TransformPoint({-50, 0, 0});
    s.Tap(s.ScreenOf(centre));
    EXPECT_EQ(clicks, 1);
    s.Tap(s.ScreenOf(canvas.transform().TransformPoint({50, 0, 0})));  // right half: no button
    EXPECT_EQ(clicks, 1);
    // A collider in front of the canvas takes the tap.
    s.Box(Vec3::Lerp({}, centre, 0.5f), "Crate");
    s.Tap(s.ScreenOf(centre));
    EXPECT_EQ(clicks, 1);
}
