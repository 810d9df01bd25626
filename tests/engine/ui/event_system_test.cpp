// Pointer events from the touch list: the topmost element takes the down, keeps the drag and
// the up, and gets a click only when the finger lifts over it; every finger has its own id.
#include <gtest/gtest.h>

#include "engine/camera/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "support/temp_world.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using namespace uitest;

namespace {

// Two overlapping squares on an overlay; the later sibling draws on top.
struct OverlapScene {
    // The bottom square covers 0 to 400 both ways and the top one 200 to 600. So (300, 300) lies
    // in both, (100, 100) only in the bottom one and (500, 500) only in the top one.
    OverlapScene() {
        w.Service<Screen>().Set(1000, 1000);
        canvas = &MakeCanvas(w);
        bottom = &MakeElement(w, canvas->transform(), {0, 0}, {400, 400}, "Bottom")
                      .gameObject()
                      .AddComponent<Recorder>();
        top = &MakeElement(w, canvas->transform(), {200, 200}, {400, 400}, "Top")
                   .gameObject()
                   .AddComponent<Recorder>();
    }
    Input& input() { return w.Service<Input>(); }
    void Frame() { w.Step(1.0 / 60); }
    // One frame runs with the finger down and another after the lift, so that a Step sees both
    // states.
    void Tap(Vec2 p, int finger = 0) {
        input().SetTouch(finger, p);
        Frame();
        input().EndTouch(finger);
        Frame();
    }

    TempWorld tw;
    // Bound to the World inside tw, so tw has to be declared before it.
    World& w = tw.world;
    Canvas* canvas = nullptr;
    Recorder* bottom = nullptr;
    Recorder* top = nullptr;
};

// Gives each TEST_F a fresh scene whose members can be used directly; the table test below builds
// an OverlapScene for each row instead.
class EventSystemTest : public ::testing::Test, public OverlapScene {};

}  // namespace

TEST_F(EventSystemTest, TheTopElementKeepsItsPressWhereverTheFingerGoes) {
    input().SetTouch(0, {300, 300});  // inside both
    Frame();
    input().SetTouch(0, {350, 320});
    Frame();
    input().SetTouch(0, {900, 900});  // outside both
    Frame();
    input().EndTouch(0);
    Frame();
    EXPECT_EQ(top->Kinds(), "down drag drag up");  // lifted elsewhere: no click
    EXPECT_EQ(bottom->Kinds(), "");
    ASSERT_EQ(top->events.size(), 4u);
    // Deltas run from the finger's previous position: (350, 320) less (300, 300) here, then (900,
    // 900) less (350, 320).
    EXPECT_EQ(top->events[1].delta, (Vec2{50, 20}));
    EXPECT_EQ(top->events[2].delta, (Vec2{550, 580}));
    EXPECT_EQ(top->events[3].position, (Vec2{900, 900}));
    // An overlay canvas has no camera, so the events carry none.
    EXPECT_EQ(top->events[0].pressCamera, nullptr);

    top->events.clear();
    Tap({300, 300});
    EXPECT_EQ(top->Kinds(), "down up click");
    Tap({100, 100});  // only the bottom one is here
    EXPECT_EQ(bottom->Kinds(), "down up click");
}

TEST(EventSystemOrderTest, OrderOfCanvasesThenHierarchyDecidesTheTopmost) {
    struct Case {
        const char* name;
        std::function<void(OverlapScene&)> arrange;
        const char* bottomGets;
        const char* topGets;
    };
    const Case cases[] = {
        {"later sibling on top", [](OverlapScene&) {}, "", "down up click"},
        {"hidden top lets the tap through",
         [](OverlapScene& t) { t.top->gameObject().SetActive(false); }, "down up click", ""},
        {"disabled handler and graphic let it through",
         [](OverlapScene& t) {
             // Both have to be switched off: an image that is still a raycast target blocks the
             // tap even without a handler, as the next row shows.
             t.top->SetEnabled(false);
             t.top->gameObject().GetComponent<Image>()->raycastTarget = false;
         },
         "down up click", ""},
        {"a plain image on top blocks the tap",
         [](OverlapScene& t) { MakeElement(t.w, t.canvas->transform(), {250, 250}, {100, 100}, "Cover"); },
         "", ""},
        {"an image that is no raycast target does not",
         [](OverlapScene& t) {
             // The same cover as in the row before, from 250 to 350 both ways and so over the tap
             // point; only the flag differs.
             MakeElement(t.w, t.canvas->transform(), {250, 250}, {100, 100}, "Cover")
                 .gameObject().GetComponent<Image>()->raycastTarget = false;
         },
         "", "down up click"},
        {"a label inside the bottom element passes the tap to it",
         [](OverlapScene& t) {
             auto& label = MakeElement(t.w, t.bottom->transform(), {290, 290}, {20, 20}, "Label");
             label.gameObject().AddComponent<Text>("Buy");
             // Drawn over the top square, as its parent is.
             t.bottom->transform().SetParent(nullptr);
             // Coming back after a detach puts the square last among the canvas's children.
             // Setting the parent it already has would leave it in its old place, under the top
             // square.
             t.bottom->transform().SetParent(&t.canvas->transform());
             t.bottom->gameObject().GetComponent<RectTransform>()->sizeDelta = {100, 100};
         },
         "down up click", ""},
        {"a canvas with a higher sorting order wins over a later one",
         [](OverlapScene& t) {
             Canvas& front = MakeCanvas(t.w, RenderMode::ScreenSpaceOverlay, 5);
             // The new canvas starts at 5 but is put down to 0, so the older one wins with 1. This
             // also shows that an order changed after creation counts.
             t.canvas->sortingOrder = 1;
             front.sortingOrder = 0;
             t.bottom->transform().SetParent(&front.transform());
         },
         "", "down up click"},
    };
    for (const Case& c : cases) {
        OverlapScene t;
        c.arrange(t);
        t.Tap({300, 300});
        EXPECT_EQ(t.bottom->Kinds(), c.bottomGets) << c.name;
        EXPECT_EQ(t.top->Kinds(), c.topGets) << c.name;
    }
}

TEST_F(EventSystemTest, EachFingerCarriesItsOwnIdAndDeltas) {
    // The ids 3 and 7 are neither adjacent nor start at 0, so an id mistaken for a position in the
    // touch list would show.
    input().SetTouch(3, {100, 100});  // bottom only
    input().SetTouch(7, {500, 500});  // top only
    Frame();
    input().SetTouch(3, {110, 100});
    Frame();
    input().SetTouch(7, {500, 530});
    Frame();  // finger 3 rests this frame
    input().SetTouch(3, {115, 101});
    input().EndTouch(7);
    Frame();
    input().EndTouch(3);
    Frame();
    // A finger that does not move gets no drag, so the frame in which finger 3 rests adds nothing
    // here.
    EXPECT_EQ(bottom->Kinds(), "down drag drag up click");
    EXPECT_EQ(top->Kinds(), "down drag up click");
    for (const auto& e : bottom->events) EXPECT_EQ(e.pointerId, 3) << e.what;
    for (const auto& e : top->events) EXPECT_EQ(e.pointerId, 7) << e.what;
    // From (110, 100) to (115, 101), with the frame of rest in between.
    EXPECT_EQ(bottom->events[2].delta, (Vec2{5, 1}));  // since its last event, not the frame
    EXPECT_EQ(top->events[1].delta, (Vec2{0, 30}));
}

TEST_F(EventSystemTest, ASecondFingerOnThePressedElementIsItsOwnPointer) {
    input().SetTouch(0, {300, 300});
    Frame();
    // Also on the top square, which now holds two presses at once.
    input().SetTouch(1, {500, 500});
    Frame();
    input().EndTouch(0);
    Frame();
    input().SetTouch(1, {520, 500});
    Frame();
    input().EndTouch(1);
    Frame();
    std::string ids;
    for (const auto& e : top->events) ids += e.what + std::to_string(e.pointerId) + " ";
    // Lifting finger 0 completes its own click and leaves the press of finger 1 intact, which
    // still gets its drag, up and click.
    EXPECT_EQ(ids, "down0 down1 up0 click0 drag1 up1 click1 ");
}

TEST_F(EventSystemTest, HidingThePressedElementDropsItsUpAndClick) {
    input().SetTouch(0, {300, 300});
    Frame();
    top->gameObject().SetActive(false);
    input().SetTouch(0, {310, 300});
    Frame();
    top->gameObject().SetActive(true);
    input().EndTouch(0);
    Frame();
    // Shown again before the lift: the up and click reach it, but the drag while hidden did not.
    EXPECT_EQ(top->Kinds(), "down up click");

    top->events.clear();
    input().SetTouch(0, {300, 300});
    Frame();
    top->gameObject().SetActive(false);
    input().EndTouch(0);
    Frame();
    EXPECT_EQ(top->Kinds(), "down");
    // With the top square hidden, the bottom one is uncovered at the lift, but it never took the
    // down and so gets neither up nor click.
    EXPECT_EQ(bottom->Kinds(), "");
}

TEST_F(EventSystemTest, CameraCanvasEventsCarryThePressCamera) {
    Camera& cam = MakeMainCamera(w, {0, 0, -10});
    // The canvas was built as an overlay and is switched here, before the first frame, so the tap
    // already finds the camera.
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = &cam;
    Tap({300, 300});
    // Stops the test on a mismatch, since the loop below would pass without checking anything if
    // no events had come.
    ASSERT_EQ(top->Kinds(), "down up click");
    for (const auto& e : top->events) EXPECT_EQ(e.pressCamera, &cam) << e.what;
}

TEST_F(EventSystemTest, ControlsReactToTaps) {
    // The controls stand clear of the two squares, which end at 600, so nothing else can take
    // these taps.
    auto& buttonRt = MakeElement(w, canvas->transform(), {700, 0}, {100, 100}, "Button");
    auto& button = buttonRt.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    Tap({750, 50});
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Tap({750, 50});
    EXPECT_EQ(clicks, 1);

    auto& toggleRt = MakeElement(w, canvas->transform(), {700, 200}, {100, 100}, "Toggle");
    auto& toggle = toggleRt.gameObject().AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle.onValueChanged.push_back([&](bool on) { heard.push_back(on); });
    Tap({750, 250});
    Tap({750, 250});
    // The toggle starts switched on, so the first tap reports false.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    auto& sliderRt = MakeElement(w, canvas->transform(), {600, 800}, {400, 50}, "Slider");
    auto& slider = sliderRt.gameObject().AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 2;
    // The slider spans x from 600 to 1000, so 700 is 100 / 400 = 0.25 of the way, and 0.25 of the
    // range 0 to 2 is 0.5.
    input().SetTouch(0, {700, 820});  // a quarter of the way
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    // This is off the slider and even off the screen, but the press still belongs to the slider,
    // so it keeps following the finger.
    input().SetTouch(0, {2000, 820});  // dragged past the end: clamped
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    input().EndTouch(0);
    Frame();
}

TEST_F(EventSystemTest, KnowsWhichFingersAreOverTheInterfaceAndCanBeSwitchedOff) {
    input().SetTouch(0, {300, 300});
    input().SetTouch(1, {900, 900});
    Frame();
    auto& events = w.Service<EventSystem>();
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    EXPECT_FALSE(events.IsPointerOverGameObject(1));
    // Finger 2 never touched the screen; asking about it gives false.
    EXPECT_FALSE(events.IsPointerOverGameObject(2));
    // Both fingers are lifted while the system still runs, so no press is left over when it is
    // switched off.
    input().EndTouch(0);
    input().EndTouch(1);
    Frame();

    events.enabled = false;
    top->events.clear();
    Tap({300, 300});
    EXPECT_EQ(top->Kinds(), "");
}
