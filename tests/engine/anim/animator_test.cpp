/*
 * Steps small worlds by hand-picked frame lengths and checks what the animator's state machine,
 * and the plain looping Animation, make of them. The animator tests mostly build a Rig, set
 * parameters on its animator, advance the world, then read the current state or the calls its
 * Receiver recorded. A parameter set between frames is acted on by the next step, so the order of
 * set, step and check matters. Controllers go through the world's AnimatorControllers service,
 * which stores them by name.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Stands in for game code that answers animation events. Returning false for a name outside the
// list means "not handled", and the test with the event "Nobody" depends on that refusal.
struct Receiver : Behaviour {
    // Reading a name that was not called through operator[] inserts it with 0, so a lost event
    // shows up as a count of 0.
    std::map<std::string, int> calls;
    // Keeps the sequence across names, which the per-name counts lose.
    std::vector<std::string> order;
    bool Invoke(std::string_view op) override {
        if (op != "BatAttackColliderON" && op != "BatAttackColliderOFF" && op != "JumpSound" &&
            op != "Step")
            return false;
        ++calls[std::string(op)];
        order.emplace_back(op);
        return true;
    }
};

// Idle and Run on "Speed"; "Attack" swings once and returns to Idle at the clip's end.
AnimatorController Fighter(std::string name = "Fighter") {
    // Idle is listed first and is the state the animator starts in. Tests also reach Run as
    // states[1], so reordering this list breaks them. Idle and Run leave loop at its default,
    // which is true.
    return {
        .name = std::move(name),
        .parameters = {{.name = "Speed", .type = Type::Float},
                       {.name = "Grounded", .type = Type::Bool, .defaultBool = true},
                       {.name = "Attack", .type = Type::Trigger}},
        .states = {{.name = "Idle", .length = 2.0f},
                   {.name = "Run", .length = 0.8f, .events = {{0.4f, "Step"}}},
                   {.name = "Swing",
                    .length = 1.0f,
                    .loop = false,
                    .events = {{0.2f, "BatAttackColliderON"}, {0.6f, "BatAttackColliderOFF"}}}},
        .transitions = {{.from = "Idle",
                         .to = "Run",
                         .conditions = {{Mode::Greater, "Speed", 0.1f}}},
                        {.from = "Run", .to = "Idle", .conditions = {{Mode::Less, "Speed", 0.1f}}},
                        {.from = "Idle", .to = "Swing", .conditions = {{Mode::If, "Attack"}}},
                        {.from = "Swing", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f}},
    };
}

// Members are built in the order written, and that order is needed: the object comes from the
// world, both components from the object, and the constructor body then uses the finished
// animator.
struct Rig {
    World world;
    GameObject& go = world.CreateObject("Player");
    Receiver& receiver = go.AddComponent<Receiver>();
    Animator& animator = go.AddComponent<Animator>();
    explicit Rig(AnimatorController controller = Fighter()) {
        // Register returns the same pointer that Load would give for that name, so the controller
        // can be assigned without a lookup.
        animator.SetRuntimeAnimatorController(
            world.Service<AnimatorControllers>().Register(std::move(controller)));
    }
    bool In(const char* state) const {
        return animator.GetCurrentAnimatorStateInfo().IsName(state);
    }
};

}  // namespace

TEST(Animator, TriggerFiresOneTransitionAndIsConsumed) {
    Rig rig;
    const int attack = Animator::StringToHash("Attack");
    rig.world.Step(0.1);
    EXPECT_TRUE(rig.In("Idle"));

    rig.animator.SetTrigger(attack);
    // GetBool also reads triggers: true while one is waiting, false once a transition has used it.
    EXPECT_TRUE(rig.animator.GetBool(attack));
    rig.world.Step(0.1);
    EXPECT_TRUE(rig.In("Swing"));
    EXPECT_FALSE(rig.animator.GetBool(attack));

    // Back to Idle at the end of the clip, and no second swing from the same trigger.
    rig.world.Run(1.2, 0.1);
    EXPECT_TRUE(rig.In("Idle"));
    // Three more seconds go beyond Idle's 2 s clip, so Idle wraps around here without starting
    // another swing.
    rig.world.Run(3.0, 0.1);
    EXPECT_TRUE(rig.In("Idle"));
    EXPECT_EQ(rig.receiver.calls["BatAttackColliderON"], 1);

    // A trigger set where no transition takes it waits until one can.
    rig.animator.SetTrigger("Attack");
    rig.world.Step(0.1);
    EXPECT_TRUE(rig.In("Swing"));
    // The only way out of Swing has an exit time and no conditions, so nothing can use this
    // trigger before the clip ends. After 0.5 s it is still set; after 1.2 s the swing has ended
    // at 1.0, Idle was entered, and its Attack transition took the trigger.
    rig.animator.SetTrigger("Attack");
    rig.world.Run(0.5, 0.1);
    EXPECT_TRUE(rig.In("Swing"));
    EXPECT_TRUE(rig.animator.GetBool("Attack"));
    rig.world.Run(0.7, 0.1);
    EXPECT_TRUE(rig.In("Swing"));  // left, then swung again on the waiting trigger
    EXPECT_FALSE(rig.animator.GetBool("Attack"));
    rig.animator.ResetTrigger("Attack");
}

TEST(Animator, EventCallsTheNamedOperationOnceWhenPassed) {
    struct Row {
        const char* name;
        std::vector<double> frames;  // frame lengths after the swing starts
    };
    // The events lie at 0.2 and 0.6 of a 1 s clip. Forty frames of 1/60 reach 0.67, past both but
    // short of the end. The second row stops on 0.2 and then on 0.6, where counting an event at
    // both the end of one frame and the start of the next would give 2. The last two rows also run
    // past the clip's end.
    const Row rows[] = {
        {"small frames", std::vector<double>(40, 1.0 / 60.0)},
        {"frame ending on the event", {0.2, 0.4, 0.3}},
        {"one long frame past both", {5.0}},
        {"long frame, then more", {0.7, 2.0, 2.0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Rig rig;
        rig.animator.SetTrigger("Attack");
        // A frame of zero length still evaluates transitions but adds no clip time, so the row's
        // frame lengths add up from exactly 0.
        rig.world.Step(0.0);  // enters the swing at its start
        ASSERT_TRUE(rig.In("Swing"));
        for (double dt : r.frames) rig.world.Step(dt);
        EXPECT_EQ(rig.receiver.calls["BatAttackColliderON"], 1);
        EXPECT_EQ(rig.receiver.calls["BatAttackColliderOFF"], 1);
        // When one frame crosses both events they must still arrive in clip order, ON before OFF.
        EXPECT_EQ(rig.receiver.order.front(), "BatAttackColliderON");
    }
}

TEST(Animator, LoopingClipFiresItsEventEveryLoopAndOncePerFrame) {
    Rig rig;
    // 1.0 is above the 0.1 threshold into Run and not below the one back to Idle, so the state
    // holds for the whole test.
    rig.animator.SetFloat("Speed", 1.0f);
    rig.world.Step(0.0);
    ASSERT_TRUE(rig.In("Run"));
    rig.world.Run(0.8 * 3, 0.01);  // three loops of 0.8 s, event at 0.4 of each
    EXPECT_EQ(rig.receiver.calls["Step"], 3);
    rig.world.Step(4.0);  // five loops in one frame: one call, not a burst
    // The long frame covers 2.4 to 6.4 s and passes the event at 2.8, 3.6, 4.4, 5.2 and 6.0, yet
    // the count rises only from 3 to 4.
    EXPECT_EQ(rig.receiver.calls["Step"], 4);
}

TEST(Animator, EventWithoutReceiverWarnsOnce) {
    AnimatorController c{.name = "Lonely",
                         .states = {{.name = "A", .length = 0.5f, .events = {{0.1f, "Nobody"}}}}};
    // The Rig does have a Receiver, but its Invoke refuses "Nobody", which counts as having no
    // receiver.
    Rig rig(c);
    rig.world.log().Capture();
    // Two seconds of a 0.5 s loop pass the event four times, at 0.1, 0.6, 1.1 and 1.6, so one
    // warning means the repeats were held back.
    rig.world.Run(2.0, 0.05);
    int warnings = 0;
    for (const auto& e : rig.world.log().Entries())
        if (e.text.find("Nobody") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// Parameter ids are hashes of names rather than positions in the list, so ids taken under one
// controller must still work under another that orders its parameters differently.
TEST(Animator, ReplacingTheControllerKeepsParameterIdsWorking) {
    World world;
    auto& resources = world.Service<AnimatorControllers>();
    resources.Register(Fighter("Pers1"));
    AnimatorController second = Fighter("Pers2");
    // The same names in another order, one more, and another clip set.
    std::reverse(second.parameters.begin(), second.parameters.end());
    second.parameters.push_back({.name = "RunSpeed", .type = Type::Float, .defaultFloat = 1.0f});
    second.states[1].length = 0.5f;
    resources.Register(second);

    GameObject& go = world.CreateObject("Player");
    Animator& anim = go.AddComponent<Animator>();
    anim.SetRuntimeAnimatorController(resources.Load("Pers1"));
    const int speed = Animator::StringToHash("Speed");
    const int grounded = Animator::StringToHash("Grounded");
    // Grounded defaults to true in both controllers, so reading false after the swap proves the
    // value was carried over and not reset.
    anim.SetBool(grounded, false);
    world.Step(0.1);

    anim.SetRuntimeAnimatorController(resources.Load("Pers2"));
    anim.SetAvatar(resources.RegisterAvatar({"pers2"}));
    EXPECT_FALSE(anim.GetBool(grounded));  // kept: same name, same type
    // RunSpeed exists only in the second controller, so it starts at its own default.
    EXPECT_FLOAT_EQ(anim.GetFloat("RunSpeed"), 1.0f);
    anim.SetFloat(speed, 3.0f);
    world.Step(0.1);
    EXPECT_TRUE(anim.GetCurrentAnimatorStateInfo().IsName("Run"));
    // Run lasts 0.8 s in the first controller and 0.5 s in the second, so the length tells which
    // one is playing.
    EXPECT_FLOAT_EQ(anim.GetCurrentAnimatorStateInfo().length, 0.5f);
    EXPECT_FLOAT_EQ(anim.GetFloat(speed), 3.0f);
    EXPECT_EQ(anim.avatar()->name, "pers2");
}

TEST(Animator, ConditionsOnParameters) {
    struct Row {
        Mode mode;
        Type type;
        // Holds the value for all three types: a Bool takes nonzero as true, an Int takes the cast
        // value.
        float value;
        float threshold;
        bool moves;
    };
    // Greater and Less are strict: 0.1 against 0.1 and 2 against 2 do not move. If and IfNot look
    // only at the bool, so their threshold is just a filler.
    const Row rows[] = {
        {Mode::Greater, Type::Float, 0.5f, 0.1f, true},
        {Mode::Greater, Type::Float, 0.1f, 0.1f, false},
        {Mode::Less, Type::Float, -1.0f, 0.0f, true},
        {Mode::Less, Type::Int, 2.0f, 2.0f, false},
        {Mode::Equals, Type::Int, 3.0f, 3.0f, true},
        {Mode::Equals, Type::Int, 2.0f, 3.0f, false},
        {Mode::NotEqual, Type::Int, 2.0f, 3.0f, true},
        {Mode::If, Type::Bool, 1.0f, 0.0f, true},
        {Mode::IfNot, Type::Bool, 1.0f, 0.0f, false},
        {Mode::IfNot, Type::Bool, 0.0f, 0.0f, true},
    };
    for (const Row& r : rows) {
        // The pointer difference gives the row's index, which works only because r is a reference
        // into the array and not a copy.
        SCOPED_TRACE(static_cast<int>(&r - rows));
        Rig rig({.name = "C",
                 .parameters = {{.name = "p", .type = r.type}},
                 .states = {{.name = "A"}, {.name = "B"}},
                 .transitions = {
                     {.from = "A", .to = "B", .conditions = {{r.mode, "p", r.threshold}}}}});
        if (r.type == Type::Bool)
            rig.animator.SetBool("p", r.value != 0);
        else if (r.type == Type::Int)
            rig.animator.SetInteger("p", static_cast<int>(r.value));
        else
            rig.animator.SetFloat("p", r.value);
        rig.world.Step(0.1);
        EXPECT_EQ(rig.In("B"), r.moves);
    }
}

TEST(Animator, StateInfoAndFreezing) {
    Rig rig;
    rig.world.Run(1.0, 0.1);
    AnimatorStateInfo info = rig.animator.GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    // Idle is 2 s long, so 1 s of play is 0.5 of it.
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(info.loop);

    // Disabled (the pause menu does this) or at time scale 0, nothing moves.
    rig.animator.SetEnabled(false);
    rig.world.Run(1.0, 0.1);
    EXPECT_NEAR(rig.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    // Enabled again before the time scale drops to 0, so the second freeze is due to the scale
    // alone.
    rig.animator.SetEnabled(true);
    rig.world.time().timeScale = 0;
    rig.world.Run(1.0, 0.1);
    EXPECT_NEAR(rig.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4f);
    rig.world.time().timeScale = 1;
    rig.world.Run(1.0, 0.1);
    // One more second makes 1.0, which shows that neither frozen second was made up later. The
    // value counts on past a full loop and does not wrap to 0.
    EXPECT_NEAR(rig.animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-4f);

    // An unknown parameter warns once, not every frame.
    rig.world.log().Capture();
    rig.animator.SetFloat("Missing", 1.0f);
    rig.animator.SetFloat("Missing", 2.0f);
    EXPECT_EQ(rig.world.log().Entries().size(), 1u);
}

TEST(Animator, SpeedParameterScalesItsState) {
    AnimatorController c{
        .name = "Runner",
        .parameters = {{.name = "RunSpeed", .type = Type::Float, .defaultFloat = 1.0f}},
        .states = {{.name = "Run", .length = 1.0f, .speedParameter = "RunSpeed"}}};
    Rig rig(c);
    rig.animator.SetFloat("RunSpeed", 1.5f);
    rig.world.Run(0.5, 0.1);
    // 0.5 s at speed 1.5 covers 0.75 s of a 1 s clip.
    EXPECT_NEAR(rig.animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.75f, 1e-4f);
}

TEST(AnimatorControllers, LoadByNameOrLogAnError) {
    World world;
    auto& resources = world.Service<AnimatorControllers>();
    auto registered = resources.Register(Fighter("Pers1"));
    EXPECT_EQ(resources.Load("Pers1"), registered);
    world.log().Capture();
    EXPECT_EQ(resources.Load("Pers3"), nullptr);
    EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                     "Animator controller 'Pers3' is not among the resources"));
    // Another World has its own resources.
    World other;
    other.log().Capture();
    EXPECT_FALSE(other.Service<AnimatorControllers>().Has("Pers1"));
}

TEST(Animation, PlaysALoopingClipWhileEnabled) {
    World world;
    GameObject& go = world.CreateObject("meme");
    Animation& walk = go.AddComponent<Animation>();
    walk.length = 1.0f;
    world.Run(1.5, 0.1);
    EXPECT_TRUE(walk.isPlaying());
    // Unlike the animator's normalized time, this time wraps: 1.5 s into a 1 s clip reads 0.5.
    EXPECT_NEAR(walk.time(), 0.5f, 1e-4f);
    walk.SetEnabled(false);
    EXPECT_FALSE(walk.isPlaying());
    world.Run(0.3, 0.1);
    EXPECT_NEAR(walk.time(), 0.5f, 1e-4f);
    walk.SetEnabled(true);
    world.Run(0.3, 0.1);
    EXPECT_NEAR(walk.time(), 0.8f, 1e-4f);
    go.SetActive(false);
    EXPECT_FALSE(walk.isPlaying());
}
