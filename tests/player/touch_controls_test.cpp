#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "player/character_inputs.hpp"
#include "player/free_look_camera.hpp"
#include "player/player_controller.hpp"
#include "player/ui_virtual_joystick.hpp"
#include "support/temp_world.hpp"

using engine::LogLevel;
using engine::RectTransform;
using engine::Vec2;
using game::PlayerController;
using game::UIVirtualJoystick;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An element of `parent` anchored at its bottom-left corner at `anchor`, with its pivot at
// `pivot`, spanning `min` to `min + size` of the parent.
RectTransform& Element(engine::World& w, engine::Transform& parent, const char* name, Vec2 min,
                       Vec2 size, Vec2 pivot = {0, 0}) {
    engine::GameObject& go = w.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.anchoredPosition = min + Vec2::Scale(pivot, size);
    go.AddComponent<engine::Image>();
    return rt;
}

// A 1280 x 720 overlay canvas with the joystick on the left half: its background (700 units
// wide, the output's scale) is centred where the finger lands, the knob in the middle of it.
struct Controls : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Input& input = world.Service<engine::Input>();
    engine::Canvas& canvas = MakeCanvas();
    RectTransform& area = Element(world, canvas.transform(), "Joystick", {0, 0}, {640, 720});
    RectTransform& back = Element(world, area.transform(), "Back", {}, {700, 700}, {0.5f, 0.5f});
    RectTransform& knob = Element(world, back.transform(), "Knob", {}, {100, 100}, {0.5f, 0.5f});
    UIVirtualJoystick& stick = area.gameObject().AddComponent<UIVirtualJoystick>();
    game::CharacterInputs& inputs =
        world.CreateObject("Player").AddComponent<game::CharacterInputs>();

    Controls() {
        knob.anchorMin = knob.anchorMax = {0.5f, 0.5f};
        knob.anchoredPosition = {20, 20};
        stick.containerRect = back;
        stick.handleRect = knob;
        stick.backJoy = back;
        stick.canvas = canvas;
        stick.baseRect = area;
        stick.joystickOutputEvent.push_back([this](Vec2 v) { inputs.MoveInput(v); });
    }

    engine::Canvas& MakeCanvas() {
        engine::GameObject& go = world.CreateObject("Canvas");
        go.AddComponent<RectTransform>();
        return go.AddComponent<engine::Canvas>();
    }
    void Touch(int finger, Vec2 at) {
        input.SetTouch(finger, at);
        world.Step(kFrame);
    }
    void Lift(int finger) {
        input.EndTouch(finger);
        world.Step(kFrame);
    }
    void ExpectMove(Vec2 v) {
        EXPECT_NEAR(inputs.move.x, v.x, 1e-4f);
        EXPECT_NEAR(inputs.move.y, v.y, 1e-4f);
    }
    void ExpectKnob(Vec2 v) {
        EXPECT_NEAR(knob.anchoredPosition.x, v.x, 1e-3f);
        EXPECT_NEAR(knob.anchoredPosition.y, v.y, 1e-3f);
    }
};

TEST_F(Controls, TheJoystickShowsUnderTheFingerAndSteersByTheOffsetFromTheKnob) {
    world.Step(kFrame);
    EXPECT_FALSE(back.gameObject().activeSelf());
    ExpectKnob({0, 0});

    Touch(1, {200, 300});
    EXPECT_EQ(stick.touchId, 1);
    EXPECT_TRUE(back.gameObject().activeSelf());
    EXPECT_EQ(back.pivotInCanvas(), (Vec2{200, 300}));
    // The touch-down itself says nothing.
    ExpectMove({0, 0});

    // 70 units right of the knob: 7 x 70 / 700.
    Touch(1, {270, 300});
    ExpectMove({0.7f, 0});
    ExpectKnob({35, 0});
    // Measured against the knob, which has moved 35 units right.
    Touch(1, {270, 370});
    ExpectMove({0.35f, 0.7f});
    ExpectKnob({17.5f, 35});

    // A finger held still gives no new output; the last one stays.
    inputs.MoveInput({9, 9});
    world.Run(0.1, kFrame);
    ExpectMove({9, 9});

    Lift(1);
    ExpectMove({0, 0});
    EXPECT_EQ(stick.touchId, UIVirtualJoystick::kNoTouch);
    EXPECT_FALSE(back.gameObject().activeSelf());
    ExpectKnob({0, 0});
}

TEST_F(Controls, TheJoystickOutputIsNotShortenedButTheKnobIs) {
    struct Case {
        bool invertX, invertY;
        float multiplier;
        Vec2 move;
    };
    for (Case c : {Case{false, false, 1, {2, 0.5f}}, Case{true, false, 1, {-2, 0.5f}},
                   Case{false, true, 2, {4, -1}}}) {
        SCOPED_TRACE(c.multiplier);
        stick.invertXOutputValue = c.invertX;
        stick.invertYOutputValue = c.invertY;
        stick.magnitudeMultiplier = c.multiplier;
        Touch(1, {200, 300});
        Touch(1, {400, 350});
        ExpectMove(c.move);
        // (2, 0.5) shortened to length 1, times the range of 50.
        ExpectKnob(Vec2{2, 0.5f}.Normalized() * 50);
        Lift(1);
    }
}

TEST_F(Controls, OnlyTheFingerThatPressedFirstOwnsTheJoystickUntilItLifts) {
    Touch(1, {200, 300});
    // A second finger on the joystick (here on its background) is ignored for its whole contact.
    Touch(2, {250, 350});
    EXPECT_EQ(stick.touchId, 1);
    EXPECT_EQ(back.pivotInCanvas(), (Vec2{200, 300}));
    Touch(2, {300, 400});
    ExpectMove({0, 0});
    Touch(1, {270, 300});
    ExpectMove({0.7f, 0});

    Lift(1);
    ExpectMove({0, 0});
    EXPECT_EQ(stick.touchId, UIVirtualJoystick::kNoTouch);
    Touch(2, {400, 400});
    ExpectMove({0, 0});
    Lift(2);
    EXPECT_FALSE(back.gameObject().activeSelf());

    Touch(3, {100, 100});
    EXPECT_EQ(stick.touchId, 3);
}

TEST_F(Controls, TheBackgroundLandsOnTheTouchWhateverTheBasePivotAndItsAnchor) {
    struct Case {
        Vec2 basePivot;
        Vec2 backAnchor;
    };
    for (Case c : {Case{{0, 0}, {0, 0}}, Case{{0.5f, 0.5f}, {1, 1}}, Case{{1, 0}, {0.5f, 0.5f}},
                   Case{{0.2f, 0.9f}, {0, 1}}}) {
        SCOPED_TRACE(c.basePivot.x);
        area.pivot = c.basePivot;
        // The same place on screen, (100, 50) to (740, 770), for every pivot.
        area.anchoredPosition = Vec2{100, 50} + Vec2::Scale(c.basePivot, {640, 720});
        back.anchorMin = back.anchorMax = c.backAnchor;
        Touch(1, {300, 400});
        EXPECT_LT((back.pivotInCanvas() - Vec2{300, 400}).Magnitude(), 1e-3f);
        Lift(1);
    }
}

// The look hook with the options slider; the hook is installed as the rig's axis source.
struct Look : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Input& input = world.Service<engine::Input>();
    engine::Slider& slider = world.CreateObject("Sensitivity").AddComponent<engine::Slider>();
    PlayerController& look = MakeLook();

    PlayerController& MakeLook() {
        world.BeginBuild();
        auto& pc = world.CreateObject("Look").AddComponent<PlayerController>();
        pc.sensitivitySlider = slider;
        slider.onValueChanged.push_back([&pc](float v) { pc.SetSen(v); });
        world.EndBuild();
        return pc;
    }
    float Axis(const char* name) { return world.Service<engine::OrbitAxisHook>().Read(name); }
};

TEST_F(Look, AFreshStoreGivesTheDefaultSensitivityAndTheSliderStoresItsValueAtOnce) {
    world.Step(kFrame);
    EXPECT_EQ(look.touchSensitivity, 0.29f);
    EXPECT_EQ(slider.value(), 0.29f);

    slider.SetValue(0.8f);
    EXPECT_EQ(look.touchSensitivity, 0.8f);
    EXPECT_EQ(world.Service<engine::PreferenceStore>().GetFloat("Sen"), 0.8f);

    // The next run starts with it and shows it on its slider.
    engine::World next({.dataDir = tw.dir});
    auto& nextSlider = next.CreateObject("Sensitivity").AddComponent<engine::Slider>();
    auto& nextLook = next.CreateObject("Look").AddComponent<PlayerController>();
    nextLook.sensitivitySlider = nextSlider;
    next.Step(kFrame);
    EXPECT_EQ(nextLook.touchSensitivity, 0.8f);
    EXPECT_EQ(nextSlider.value(), 0.8f);
}

TEST_F(Look, WithoutFingersTheHookReadsTheLegacyAxes) {
    input.SetAxis("Mouse X", 0.7f);
    world.Step(kFrame);
    EXPECT_EQ(Axis("Mouse X"), 0.7f);
}

TEST_F(Look, TheFirstMovingFingerOutsideTheJoystickCornerTurnsTheCamera) {
    world.Step(kFrame);
    input.SetTouch(1, {100, 100});  // in the joystick's corner
    input.SetTouch(2, {1000, 500});
    input.SetTouch(3, {900, 200});
    world.Step(kFrame);
    // Fingers that just went down have not moved.
    EXPECT_EQ(Axis("Mouse X"), 0.0f);
    input.SetTouch(1, {150, 160});
    input.SetTouch(3, {910, 195});
    world.Step(kFrame);
    // Finger 1 is in the corner and finger 2 rests: finger 3 answers.
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 10 * 0.29f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), -5 * 0.29f);
    input.SetTouch(2, {1004, 503});
    input.SetTouch(3, {920, 195});
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 4 * 0.29f);
}

TEST_F(Look, AnUnknownAxisLogsOncePerFingerOutsideTheCornerAndReadsZero) {
    world.Step(kFrame);
    input.SetTouch(1, {100, 100});
    input.SetTouch(2, {1000, 500});
    input.SetTouch(3, {900, 200});
    world.Step(kFrame);
    world.log().Clear();
    EXPECT_EQ(Axis("Horizontal"), 0.0f);
    ASSERT_EQ(world.log().Entries().size(), 2u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "Input <Horizontal> not recognized."));
}

TEST(LookZone, TheJoystickCornerTakesTheSameShareOfEveryScreen) {
    struct Case {
        Vec2 screen, at;
        bool inside;
    };
    const Case cases[] = {
        // As drawn: a fixed box on the phone it was made for.
        {{2400, 1080}, {0, 0}, true},
        {{2400, 1080}, {812.75f, 978.27f}, true},
        {{2400, 1080}, {812.76f, 10}, false},
        {{2400, 1080}, {10, 978.28f}, false},
        {{2400, 1080}, {-1, 10}, false},
        // A third of the width and nine tenths of the height elsewhere: 433 x 652 here.
        {{1280, 720}, {433, 652}, true},
        {{1280, 720}, {434, 100}, false},
        {{1280, 720}, {100, 653}, false},
        // On a portrait screen the fixed box was the whole width of its lower part; now the
        // right-hand look area there turns the camera.
        {{720, 1280}, {243, 1159}, true},
        {{720, 1280}, {244, 300}, false},
        {{720, 1280}, {600, 700}, false},
        {{720, 1280}, {100, 1200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " at " << c.at.x << "," << c.at.y);
        EXPECT_EQ(PlayerController::InJoystickZone(c.at, c.screen), c.inside);
    }
}

TEST_F(Look, AtPortraitSizeAFingerOnTheRightLookAreaTurnsTheCamera) {
    world.Service<engine::Screen>().Set(720, 1280);
    world.Step(kFrame);
    input.SetTouch(1, {600, 700});
    world.Step(kFrame);
    input.SetTouch(1, {620, 700});
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 20 * 0.29f);
}

// The look panel on the right half of the screen, over the rig, with the hook installed.
struct Panel : Look {
    engine::OrbitRig& rig = world.CreateObject("Rig").AddComponent<engine::OrbitRig>();
    game::FreeLookCamera& panel = MakePanel();

    game::FreeLookCamera& MakePanel() {
        engine::GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<engine::Canvas>();
        RectTransform& rt = Element(world, root.transform(), "LookPanel", {640, 0}, {640, 720});
        auto& p = rt.gameObject().AddComponent<game::FreeLookCamera>();
        p.camFreeLook = rig;
        return p;
    }
};

TEST_F(Panel, TheCameraTurnsOnlyWhileAFingerDragsOnThePanel) {
    world.Step(kFrame);
    EXPECT_TRUE(rig.horizontalAxis.inputAxisName.empty());
    input.SetTouch(1, {1000, 400});
    world.Step(kFrame);
    EXPECT_TRUE(panel.isDragging);
    EXPECT_EQ(rig.horizontalAxis.inputAxisName, "Mouse X");
    EXPECT_EQ(rig.verticalAxis.inputAxisName, "Mouse Y");
    float yaw = rig.horizontalAxis.value;

    input.SetTouch(1, {1064, 472});
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(panel.prevDeltaX, 64.0f / 1280);
    EXPECT_FLOAT_EQ(panel.prevDeltaY, 72.0f / 720);
    EXPECT_NEAR(rig.horizontalAxis.value, yaw + 64 * 0.29f, 1e-3f);
    // Resting: the hook passes the finger over.
    world.Step(kFrame);
    EXPECT_NEAR(rig.horizontalAxis.value, yaw + 64 * 0.29f, 1e-3f);

    input.EndTouch(1);
    world.Step(kFrame);
    EXPECT_FALSE(panel.isDragging);
    EXPECT_TRUE(rig.horizontalAxis.inputAxisName.empty());
    EXPECT_TRUE(rig.verticalAxis.inputAxisName.empty());
    EXPECT_EQ(rig.horizontalAxis.inputAxisValue, 0.0f);
    EXPECT_EQ(rig.verticalAxis.inputAxisValue, 0.0f);
    // The running sums are kept for the next drag.
    input.SetTouch(2, {1000, 400});
    world.Step(kFrame);
    input.SetTouch(2, {1128, 400});
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(panel.prevDeltaX, 64.0f / 1280 + 128.0f / 1280);
}

TEST_F(Panel, AFingerInTheJoystickCornerHoldsThePanelButNeverTurnsTheCamera) {
    // On the screen the corner was drawn for, it reaches under the panel.
    world.Service<engine::Screen>().Set(2400, 1080);
    world.Step(kFrame);
    float yaw = rig.horizontalAxis.value;
    float pitch = rig.verticalAxis.value;
    input.SetTouch(1, {700, 300});
    world.Step(kFrame);
    ASSERT_TRUE(panel.isDragging);
    for (int i = 1; i <= 10; ++i) {
        input.SetTouch(1, {700.0f + 10 * i, 300.0f + 5 * i});
        world.Step(kFrame);
    }
    EXPECT_EQ(rig.horizontalAxis.value, yaw);
    EXPECT_EQ(rig.verticalAxis.value, pitch);
}

TEST(CharacterInputsActions, KeyboardMovesAndJumpsAreIgnoredInARaceButSprintIsNot) {
    for (bool race : {false, true}) {
        SCOPED_TRACE(race);
        TempWorld tw;
        auto& inputs = tw.world.CreateObject("Player").AddComponent<game::CharacterInputs>();
        inputs.isRace = race;
        auto& input = tw.world.Service<engine::Input>();
        input.SetMoveAction({0, 1});
        input.SetJumpAction(true);
        input.SetSprintAction(true);
        tw.world.Step(kFrame);
        tw.world.Step(kFrame);
        EXPECT_EQ(inputs.move, (race ? Vec2{} : Vec2{0, 1}));
        EXPECT_EQ(inputs.jump, !race);
        EXPECT_TRUE(inputs.sprint);
    }
}

}  // namespace
