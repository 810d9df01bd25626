/*
 * Feeds raw touches, keys and mouse moves to the Input service and checks what game code sees
 * frame by frame. Fed events wait in the service until World::Step, which applies them before
 * components' Update runs, so each test feeds, steps and then reads. Down, up, began and ended are
 * states of a single frame, and a further Step must clear them. Handlers get actions as callbacks,
 * while keys, touches and axes are polled.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Keeps every call in order, so a test can check how often a handler was called as well as with
// what.
struct Handler : Behaviour, InputActionHandler {
    std::vector<Vec2> moves;
    std::vector<bool> jumps, sprints, attacks;
    void OnMove(Vec2 v) override { moves.push_back(v); }
    void OnJump(bool b) override { jumps.push_back(b); }
    void OnSprint(bool b) override { sprints.push_back(b); }
    void OnAttack(bool b) override { attacks.push_back(b); }
};

// Reads keys in Update, as the pause menu reads Tab.
struct TabWatcher : Behaviour {
    int downs = 0;
    // The bool adds 0 or 1, so downs counts the frames in which Update saw a fresh press.
    void Update() override { downs += world().Service<Input>().GetKeyDown(Key::Tab); }
};

// Looks up by finger, since an index shifts when an earlier touch goes. The tests call it again
// after each Step instead of keeping the pointer.
const Touch* FindTouch(const Input& in, int id) {
    for (const Touch& t : in.touches())
        if (t.fingerId == id) return &t;
    return nullptr;
}

}  // namespace

TEST(Input, TouchPhasesAndDeltasFrameByFrame) {
    World world;
    Input& in = world.Service<Input>();
    in.SetTouch(0, {100, 200});
    EXPECT_EQ(in.touchCount(), 0);  // fed events wait for the frame
    world.Step(0.1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetTouch(0).deltaPosition == Vec2{});

    // The delta runs from the last frame's position to the newest one: (130, 180) - (100, 200) =
    // (30, -20).
    in.SetTouch(0, {110, 190});
    in.SetTouch(0, {130, 180});  // two moves between frames add up
    world.Step(0.1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(in.GetTouch(0).deltaPosition == (Vec2{30, -20}));
    EXPECT_TRUE(in.GetTouch(0).position == (Vec2{130, 180}));

    world.Step(0.1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(in.GetTouch(0).deltaPosition == Vec2{});

    // The lifting position still counts as movement, so the Ended frame has a delta of 140 - 130 =
    // 10. The touch stays listed for that one frame.
    in.EndTouch(0, Vec2{140, 180});
    world.Step(0.1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.GetTouch(0).deltaPosition == (Vec2{10, 0}));
    world.Step(0.1);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, SecondFingerKeepsItsOwnId) {
    World world;
    Input& in = world.Service<Input>();
    in.SetTouch(3, {10, 10});
    world.Step(0.1);
    in.SetTouch(7, {500, 20});
    in.SetTouch(3, {15, 10});
    world.Step(0.1);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(FindTouch(in, 3)->phase, TouchPhase::Moved);
    EXPECT_EQ(FindTouch(in, 7)->phase, TouchPhase::Began);
    // A cancelled touch is also shown for one frame before it goes; finger 7 then moves to index 0
    // but keeps its id.
    in.CancelTouch(3);
    in.SetTouch(7, {520, 20});
    world.Step(0.1);
    EXPECT_EQ(FindTouch(in, 3)->phase, TouchPhase::Canceled);
    EXPECT_TRUE(FindTouch(in, 7)->deltaPosition == (Vec2{20, 0}));
    world.Step(0.1);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
}

TEST(Input, EveryPhaseOfAQuickTapIsSeen) {
    World world;
    Input& in = world.Service<Input>();
    // Down and up between two frames, then down again at once.
    in.SetTouch(0, {50, 50});
    in.EndTouch(0);
    in.SetTouch(0, {60, 60});
    std::vector<TouchPhase> phases;
    // One finger passes through at most one of these phases per Step, with its later events held
    // back. If all three were applied at once, the tap would never be seen.
    for (int i = 0; i < 4; ++i) {
        world.Step(0.1);
        if (const Touch* t = FindTouch(in, 0)) phases.push_back(t->phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended,
                                               TouchPhase::Began, TouchPhase::Stationary}));
    EXPECT_TRUE(FindTouch(in, 0)->position == (Vec2{60, 60}));
}

TEST(Input, KeyDownHeldAndUp) {
    World world;
    Input& in = world.Service<Input>();
    // Reads the key from inside the Step; the two presses it counts are the first PressKey and the
    // TapKey.
    TabWatcher& watcher = world.CreateObject().AddComponent<TabWatcher>();
    in.PressKey(Key::Tab);
    world.Step(0.1);
    EXPECT_TRUE(in.GetKeyDown(Key::Tab));
    EXPECT_TRUE(in.GetKey(Key::Tab));
    world.Step(0.1);
    EXPECT_FALSE(in.GetKeyDown(Key::Tab));
    EXPECT_TRUE(in.GetKey(Key::Tab));
    in.PressKey(Key::Tab);  // a repeat while held is not a new press
    in.ReleaseKey(Key::Tab);
    world.Step(0.1);
    EXPECT_FALSE(in.GetKeyDown(Key::Tab));
    EXPECT_TRUE(in.GetKeyUp(Key::Tab));
    EXPECT_FALSE(in.GetKey(Key::Tab));
    // Unlike a quick touch, a key tap shows both its edges in the same frame.
    in.TapKey(Key::Tab);
    world.Step(0.1);
    EXPECT_TRUE(in.GetKeyDown(Key::Tab));
    EXPECT_TRUE(in.GetKeyUp(Key::Tab));
    world.Step(0.1);
    EXPECT_FALSE(in.GetKeyDown(Key::Tab));
    EXPECT_EQ(watcher.downs, 2);
    EXPECT_FALSE(in.GetKey(Key::F12));
}

TEST(Input, NamedAxes) {
    World world;
    Input& in = world.Service<Input>();
    struct Row {
        std::vector<Key> keys;
        float h, v;
    };
    // Opposite keys cancel out, and a diagonal is not normalised here: W with the right arrow
    // gives 1 on both axes.
    const Row rows[] = {{{}, 0, 0},
                        {{Key::D}, 1, 0},
                        {{Key::LeftArrow}, -1, 0},
                        {{Key::A, Key::D}, 0, 0},
                        {{Key::W, Key::RightArrow}, 1, 1},
                        {{Key::DownArrow}, 0, -1}};
    for (const Row& r : rows) {
        for (Key k : r.keys) in.PressKey(k);
        world.Step(0.1);
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), r.h);
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), r.v);
        // Releasing and stepping lets the next row start with no key held.
        for (Key k : r.keys) in.ReleaseKey(k);
        world.Step(0.1);
    }
    // The first move only fixes a starting point. The next one, of (30, -20) pixels, reads as 3
    // and -2, a tenth per pixel, and falls to zero in a frame without movement.
    in.MoveMouse({100, 100});
    world.Step(0.1);
    in.MoveMouse({130, 80});
    world.Step(0.1);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -2.0f);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0.0f);

    // A set value holds over many frames, unlike mouse movement, until ClearAxis; the read after
    // that is zero without another Step.
    in.SetAxis("Mouse X", 0.7f);
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0.7f);
    in.ClearAxis("Mouse X");
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Nope"), 0.0f);
}

TEST(Input, ActionsReachHandlersOnlyWhenTheyChange) {
    World world;
    Input& in = world.Service<Input>();
    Handler& h = world.CreateObject("player").AddComponent<Handler>();
    Handler& off = world.CreateObject("other").AddComponent<Handler>();
    off.SetEnabled(false);

    in.SetMoveAction({0, 1});
    // The second Step has the same move value and must not call OnMove again.
    world.Step(0.1);
    world.Step(0.1);
    ASSERT_EQ(h.moves.size(), 1u);
    EXPECT_TRUE(h.moves[0] == (Vec2{0, 1}));

    // Keys: normalised diagonal, Space jumps, Shift sprints.
    in.SetMoveAction({});
    // The keys take over once the fed move is zero. Both changes fall into one Step, so the
    // handler gets a single call with (1, 1) / sqrt(2).
    in.PressKey(Key::W);
    in.PressKey(Key::D);
    in.PressKey(Key::Space);
    in.PressKey(Key::LeftShift);
    world.Step(0.1);
    ASSERT_EQ(h.moves.size(), 2u);
    EXPECT_NEAR(h.moves[1].x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(h.moves[1].y, 0.70710677f, 1e-6f);
    EXPECT_EQ(h.jumps, (std::vector<bool>{true}));
    EXPECT_EQ(h.sprints, (std::vector<bool>{true}));
    in.ReleaseKey(Key::W);
    in.ReleaseKey(Key::D);
    in.ReleaseKey(Key::Space);
    world.Step(0.1);
    EXPECT_TRUE(h.moves.back() == Vec2{});
    EXPECT_EQ(h.jumps, (std::vector<bool>{true, false}));
    // Shift was never released, so there is no second sprint call and sprint() is still true at
    // the end.
    EXPECT_EQ(h.sprints.size(), 1u);

    in.SetAttackAction(true);
    world.Step(0.1);
    EXPECT_EQ(h.attacks, (std::vector<bool>{true}));
    // The disabled handler received nothing, though it sits in the same world.
    EXPECT_TRUE(off.moves.empty());
    EXPECT_TRUE(off.jumps.empty());
    EXPECT_TRUE(in.sprint());
}
