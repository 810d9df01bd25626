// Taps on world objects: a ray from the camera through the finger hits a collider (or a
// world-space canvas) and the handler on that object, or above it, gets the click.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/screen.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_handlers.hpp"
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

namespace {

// Marks an element as one that only turns the camera or starts a control.
class PassiveRecorder : public Recorder, public PassiveScreenElement {};

// Claims presses inside a fixed screen box, as a button that has just moved on would.
class BoxClaimer : public Recorder, public PressClaimer {
public:
    Vec2 min, max;
    bool ClaimsPress(Vec2 p) override { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A finger that lands at `from`, moves to `to` in `steps` frames, and lifts after `holdFrames`.
void Press(World& w, Vec2 from, Vec2 to, int steps, int holdFrames) {
    auto& input = w.Service<Input>();
    input.SetTouch(0, from);
    w.Step(1.0 / 60);
    for (int i = 1; i <= steps; ++i) {
        input.SetTouch(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        w.Step(1.0 / 60);
    }
    for (int i = 0; i < holdFrames; ++i) w.Step(1.0 / 60);
    input.EndTouch(0);
    w.Step(1.0 / 60);
}

}  // namespace

TEST(WorldTapTest, AWorldButtonWinsOverScreenElementsThatOnlyTurnTheCameraButNotOverRealOnes) {
    struct Case {
        const char* over;
        std::function<void(World&, Transform& canvas)> add;
        const char* buttonGets;
    };
    const Case cases[] = {
        {"a look area", [](World& w, Transform& c) {
             MakeElement(w, c, {0, 0}, {1000, 1000}, "Look").gameObject().AddComponent<PassiveRecorder>();
         }, "down up click"},
        {"a hint text inside a look area",
         [](World& w, Transform& c) {
             auto& area = MakeElement(w, c, {0, 0}, {1000, 1000}, "Joystick");
             area.gameObject().AddComponent<PassiveRecorder>();
             MakeElement(w, area.transform(), {400, 400}, {200, 200}, "Hint");
         }, "down up click"},
        {"a screen button", [](World& w, Transform& c) {
             MakeElement(w, c, {400, 400}, {200, 200}, "Jump").gameObject().AddComponent<Recorder>();
         }, ""},
        {"a plain panel", [](World& w, Transform& c) { MakeElement(w, c, {0, 0}, {1000, 1000}, "Panel"); }, ""},
    };
    for (const Case& c : cases) {
        WorldScene s;
        auto& button = s.Box({0, 0, 10}, "Buy").AddComponent<Recorder>();
        Canvas& canvas = MakeCanvas(s.w);
        c.add(s.w, canvas.transform());
        s.Tap({500, 500});
        EXPECT_EQ(button.Kinds(), c.buttonGets) << c.over;
    }

    // Beside the button the look area has the press as before.
    WorldScene s;
    s.Box({0, 0, 10}, "Buy").AddComponent<Recorder>();
    auto& look = MakeElement(s.w, MakeCanvas(s.w).transform(), {0, 0}, {1000, 1000}, "Look")
                     .gameObject()
                     .AddComponent<PassiveRecorder>();
    s.Tap({100, 100});
    EXPECT_EQ(look.Kinds(), "down up click");
}

TEST(WorldTapTest, ADragThatStartsOnAWorldButtonGoesBackToTheLookAreaUnderIt) {
    WorldScene s;
    auto& button = s.Box({0, 0, 10}, "Buy").AddComponent<Recorder>();
    auto& look = MakeElement(s.w, MakeCanvas(s.w).transform(), {0, 0}, {1000, 1000}, "Look")
                     .gameObject()
                     .AddComponent<PassiveRecorder>();
    // Within the slop it is still a tap on the button.
    Press(s.w, {500, 500}, {510, 500}, 2, 0);
    EXPECT_EQ(button.Kinds(), "down drag drag up click");
    EXPECT_EQ(look.Kinds(), "");

    button.events.clear();
    Press(s.w, {500, 500}, {700, 500}, 8, 0);
    // The first step stayed within the slop; the second one let the button go, unclicked.
    EXPECT_EQ(button.Kinds(), "down drag up");
    // The look area gets the press where it landed, then the rest of the drag and the lift.
    ASSERT_GE(look.events.size(), 3u);
    EXPECT_EQ(look.events.front().what, "down");
    EXPECT_EQ(look.events.front().position, (Vec2{500, 500}));
    EXPECT_EQ(look.events[1].what, "drag");
    auto up = std::find_if(look.events.begin(), look.events.end(), [](const Recorded& r) { return r.what == "up"; });
    ASSERT_NE(up, look.events.end());
    EXPECT_EQ(up->position, (Vec2{700, 500}));
}

TEST(WorldTapTest, APressOnAMovingWorldButtonIsAClickWhenLiftedSoonAndNear) {
    struct Case {
        const char* name;
        int holdFrames;
        Vec2 liftAt;
        const char* gets;
    };
    // The button walks out from under the finger right after the press.
    const Case cases[] = {
        {"lifted at once", 5, {500, 500}, "down up click"},
        {"lifted within half a second", 25, {500, 500}, "down up click"},
        {"held too long", 40, {500, 500}, "down up"},
        {"dragged away", 5, {700, 500}, "down drag up"},
    };
    for (const Case& c : cases) {
        WorldScene s;
        GameObject& box = s.Box({0, 0, 10}, "Buy");
        auto& button = box.AddComponent<Recorder>();
        auto& input = s.w.Service<Input>();
        input.SetTouch(0, {500, 500});
        s.w.Step(1.0 / 60);
        box.transform().SetPosition({4, 0, 10});
        input.SetTouch(0, c.liftAt);
        for (int i = 0; i < c.holdFrames; ++i) s.w.Step(1.0 / 60);
        input.EndTouch(0);
        s.w.Step(1.0 / 60);
        EXPECT_EQ(button.Kinds(), c.gets) << c.name;
    }

    // A screen button still wants the finger to lift over it.
    WorldScene s;
    auto& jump = MakeElement(s.w, MakeCanvas(s.w).transform(), {400, 400}, {200, 200}, "Jump")
                     .gameObject()
                     .AddComponent<Recorder>();
    Press(s.w, {500, 500}, {800, 800}, 1, 0);
    EXPECT_EQ(jump.Kinds(), "down drag up");
}

TEST(WorldTapTest, APressThatHitsNoWorldButtonIsOfferedToTheClaimers) {
    WorldScene s;
    auto& look = MakeElement(s.w, MakeCanvas(s.w).transform(), {0, 0}, {1000, 1000}, "Look")
                     .gameObject()
                     .AddComponent<PassiveRecorder>();
    GameObject& holder = s.w.CreateObject("Holder");
    auto& claimer = holder.AddComponent<BoxClaimer>();
    claimer.min = {400, 400};
    claimer.max = {600, 600};
    s.w.Service<EventSystem>().AddPressClaimer(claimer);
    s.Tap({500, 500});
    EXPECT_EQ(claimer.Kinds(), "down up click");
    EXPECT_EQ(look.Kinds(), "");
    s.Tap({100, 100});
    EXPECT_EQ(look.Kinds(), "down up click");

    // A live button under the finger comes before any claimer.
    claimer.events.clear();
    auto& button = s.Box({0, 0, 10}, "Buy").AddComponent<Recorder>();
    s.Tap({500, 500});
    EXPECT_EQ(button.Kinds(), "down up click");
    EXPECT_EQ(claimer.Kinds(), "");
    // A destroyed claimer is no longer asked.
    s.w.Destroy(button.gameObject());
    s.w.Destroy(holder);
    s.w.Step(1.0 / 60);
    s.Tap({500, 500});
    EXPECT_EQ(look.Kinds(), "down up click down up click");
}
