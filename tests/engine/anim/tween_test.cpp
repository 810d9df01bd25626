/*
 * Runs tweens and sequences on real transforms and compares positions, angles and completion
 * counts at chosen moments of game time. Tweens are made through the static Tweens functions,
 * advanced by the world's steps, and counted by the Tweens service, whose activeCount shows
 * whether finished or killed ones are gone. RunTo moves to an absolute time in fixed small frames,
 * while tests about long frames call Step directly. Without SetEase, motion is linear, and many
 * expected values rely on that.
 */
#include "engine/anim/tween.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// Frame length for RunTo; tolerances on completion times are derived from it.
constexpr double kDt = 1.0 / 100.0;

// Local x rotation in (-180, 180].
float AngleX(const Transform& t) {
    // Turns a reading such as 330 into -30, so swings to either side of zero can be compared
    // directly.
    return mathf::DeltaAngle(0.0f, t.localEulerAngles().x);
}

// Runs until `seconds` of game time have passed since the World started.
void RunTo(World& world, double seconds) {
    while (world.time().time + kDt * 0.5 < seconds) world.Step(kDt);
}

}  // namespace

TEST(Ease, KnownPointsAndEnds) {
    struct Row {
        Ease ease;
        float half;
    };
    // The sine rows are 1 - cos 45° = 0.293 and sin 45° = 0.707, mirror images around one half.
    const Row rows[] = {{Ease::Linear, 0.5f},
                        {Ease::InSine, 1.0f - std::cos(mathf::kPi / 4)},
                        {Ease::OutSine, std::sin(mathf::kPi / 4)},
                        {Ease::InOutSine, 0.5f},
                        {Ease::InQuad, 0.25f},
                        {Ease::OutQuad, 0.75f},
                        {Ease::InOutQuad, 0.5f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.ease));
        EXPECT_FLOAT_EQ(Evaluate(r.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(r.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(r.ease, 0.5f), r.half, 1e-6f);
        float last = 0.0f;
        // Checks that the curve does not fall anywhere between its ends, at steps of 0.05.
        for (int i = 1; i <= 20; ++i) {
            float v = Evaluate(r.ease, i / 20.0f);
            EXPECT_GE(v, last);
            last = v;
        }
    }
    // At one half this ease equals Linear, so the quarter point tells them apart: 2 * 0.25 * 0.25
    // = 0.125.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
}

// Half a swing to +30, then an endless yoyo to -30 and back: the swing of a meme's leg.
TEST(Tween, YoyoBetweenPlusAndMinusThirtyHasThePeriodAndPhase) {
    World world;
    Transform& left = world.CreateObject("left").transform();
    Transform& right = world.CreateObject("right").transform();
    const float swing = 1.0f;
    auto start = [&](Transform& leg, float first) {
        // The callback runs long after this lambda has returned, so it captures the Ref, the angle
        // and the duration by value. The Ref yields null once the transform is gone, which the
        // callback checks before it starts the next tween.
        Ref<Transform> ref(leg);
        Tweens::LocalRotate(leg, {first, 0, 0}, swing * 0.5f)
            .SetEase(Ease::InOutSine)
            .OnComplete([ref, first, swing] {
                if (Transform* t = ref.get())
                    Tweens::LocalRotate(*t, {-first, 0, 0}, swing)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Yoyo);
            });
    };
    start(left, 30.0f);
    start(right, -30.0f);

    // The follow-up tween begins on the frame after the first one ends: one frame of lag at most,
    // and a frame at the steepest point moves about 94 degrees per second.
    const float tol = 1.2f;
    struct Row {
        double time;
        float left;
    };
    // A full swing takes 1 s each way, so the period is 2 s: +30 at 0.5, -30 at 1.5, +30 at 2.5.
    // The rows at 10.5 and 11.5 come several periods later and would miss the tolerance if the lag
    // grew with each loop.
    const Row rows[] = {{0.25, 15.0f}, {0.5, 30.0f},  {1.0, 0.0f},  {1.5, -30.0f}, {2.0, 0.0f},
                        {2.5, 30.0f},  {3.5, -30.0f}, {4.5, 30.0f}, {10.5, 30.0f}, {11.5, -30.0f}};
    for (const Row& r : rows) {
        RunTo(world, r.time);
        SCOPED_TRACE(r.time);
        EXPECT_NEAR(AngleX(left), r.left, tol);
        EXPECT_NEAR(AngleX(right), -r.left, tol);
    }
    // Only the two endless follow-ups remain; the opening half swings have been removed.
    EXPECT_EQ(world.Service<Tweens>().activeCount(), 2);
}

TEST(Tween, LocalRotateTakesTheShortestWay) {
    World world;
    Transform& t = world.CreateObject().transform();
    // From 170 to -170 is 20 degrees through 180 but 340 through 0. Halfway, the short way is at
    // 180 and the long way would be at 0. The check takes the absolute value because an angle near
    // 180 may read as either sign.
    t.SetLocalEulerAngles({0, 170, 0});
    Tweens::LocalRotate(t, {0, -170, 0}, 1.0f);
    RunTo(world, 0.5);
    // Through 180, not back through 0.
    EXPECT_NEAR(std::fabs(mathf::DeltaAngle(0.0f, t.localEulerAngles().y)), 180.0f, 0.5f);
}

TEST(Sequence, RestartsFromItsFirstStep) {
    World world;
    Transform& t = world.CreateObject().transform();
    t.SetPosition({3, 1, 4});
    // MoveY targets are absolute, so the first step rises from 1 to 1.5 and the second returns to
    // 1. The loop ends where it began, and a restart makes no jump.
    Tweens::NewSequence(world)
        .Append(Tweens::MoveY(t, 1.5f, 1.0f).SetEase(Ease::InOutSine))
        .Append(Tweens::MoveY(t, 1.0f, 1.0f).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Restart);
    struct Row {
        double time;
        float y;
    };
    // Up, down, then up again from the bottom: the second loop starts with the first step.
    const Row rows[] = {{0.5, 1.25f}, {1.0, 1.5f},  {1.5, 1.25f}, {2.0, 1.0f},  {2.5, 1.25f},
                        {3.0, 1.5f},  {3.5, 1.25f}, {4.0, 1.0f},  {20.0, 1.0f}, {21.0, 1.5f}};
    for (const Row& r : rows) {
        RunTo(world, r.time);
        SCOPED_TRACE(r.time);
        EXPECT_NEAR(t.position().y, r.y, 1e-3f);
    }
    // MoveY may write only y; x and z keep the values set at the start.
    EXPECT_NEAR(t.position().x, 3.0f, 1e-6f);
    EXPECT_NEAR(t.position().z, 4.0f, 1e-6f);
}

TEST(Sequence, SecondLoopRestartsOrPlaysBackward) {
    struct Row {
        LoopType type;
        float at2_5, at3_5;
    };
    // Up 1 in the first second, up 2 more in the next: uneven, so the loop kinds differ.
    const Row rows[] = {{LoopType::Restart, 0.5f, 2.0f}, {LoopType::Yoyo, 2.0f, 0.5f}};
    // At 2.5 s a restart is halfway through the first step, 0 to 1, giving 0.5, while a yoyo is
    // halfway back through the second, 3 to 1, giving 2. At 3.5 s the two values trade places.
    for (const Row& r : rows) {
        World world;
        Transform& t = world.CreateObject().transform();
        Tweens::NewSequence(world)
            .Append(Tweens::MoveY(t, 1.0f, 1.0f))
            .Append(Tweens::MoveY(t, 3.0f, 1.0f))
            .SetLoops(-1, r.type);
        SCOPED_TRACE(static_cast<int>(r.type));
        RunTo(world, 2.5);
        EXPECT_NEAR(t.position().y, r.at2_5, 1e-3f);
        RunTo(world, 3.5);
        EXPECT_NEAR(t.position().y, r.at3_5, 1e-3f);
    }
}

TEST(Sequence, LongFrameAcrossStepsAndLoopsLandsInPlace) {
    World world;
    Transform& t = world.CreateObject().transform();
    int completions = 0;
    Tweens::NewSequence(world)
        .Append(Tweens::MoveY(t, 2.0f, 1.0f))
        .Append(Tweens::MoveY(t, 0.0f, 1.0f))
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    // One loop lasts 2 s, so 2.5 leaves 0.5 s for the second loop, half of its way from 0 to 2.
    world.Step(2.5);  // into the second loop's first step
    EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);
    // Total time is now 12.5 s, well past the end at 6. The overshoot must not add loops,
    // completions or movement beyond the last step's target.
    world.Step(10.0);
    EXPECT_NEAR(t.position().y, 0.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.Service<Tweens>().activeCount(), 0);
}

TEST(Sequence, IntervalsWaitAndJoinedStepsRunTogether) {
    World world;
    Transform& t = world.CreateObject().transform();
    // Join starts a step together with the one appended before it. The move runs from 1 to 3 s and
    // the rotation from 1 to 2 s, so the sequence lasts 3 s.
    Tweens::NewSequence(world)
        .AppendInterval(1.0f)
        .Append(Tweens::MoveY(t, 4.0f, 2.0f))
        .Join(Tweens::LocalRotate(t, {0, 90, 0}, 1.0f));
    RunTo(world, 0.9);
    EXPECT_FLOAT_EQ(t.position().y, 0.0f);
    RunTo(world, 2.0);
    EXPECT_NEAR(t.position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 0.1f);
    RunTo(world, 3.5);
    EXPECT_NEAR(t.position().y, 4.0f, 1e-4f);
    EXPECT_EQ(world.Service<Tweens>().activeCount(), 0);
}

TEST(Tween, FiniteLoopsCompleteOnceAtTheRightEnd) {
    struct Row {
        int loops;
        LoopType type;
        float endY;
    };
    // A yoyo with an even number of loops finishes back at the start, with an odd number at the
    // target. Restart ends on the target for any count.
    const Row rows[] = {{1, LoopType::Restart, 1.0f},
                        {3, LoopType::Restart, 1.0f},
                        {2, LoopType::Yoyo, 0.0f},
                        {3, LoopType::Yoyo, 1.0f}};
    for (const Row& r : rows) {
        World world;
        Transform& t = world.CreateObject().transform();
        int done = 0;
        double doneAt = 0;
        Tweens::MoveY(t, 1.0f, 0.5f).SetLoops(r.loops, r.type).OnComplete([&] {
            ++done;
            doneAt = world.time().time;
        });
        RunTo(world, 5.0);
        SCOPED_TRACE(r.loops);
        EXPECT_EQ(done, 1);
        // Completion falls on the frame that reaches the end, so it may come up to one frame late;
        // the extra 1% absorbs rounding.
        EXPECT_NEAR(doneAt, 0.5 * r.loops, kDt * 1.01);
        EXPECT_NEAR(t.position().y, r.endY, 1e-5f);
    }
}

TEST(Tween, KillingATargetStopsItsTweensWithoutCompleting) {
    World world;
    Transform& t = world.CreateObject("marker").transform();
    Transform& other = world.CreateObject("other").transform();
    int completions = 0;
    Tweens::MoveY(t, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween rotate = Tweens::LocalRotate(t, {0, 90, 0}, 1.0f).OnComplete([&] { ++completions; });
    Sequence seq = Tweens::NewSequence(world);
    seq.Append(Tweens::MoveY(other, 1.0f, 1.0f))
        .Join(Tweens::LocalRotate(t, {45, 0, 0}, 1.0f))
        .OnComplete([&] { ++completions; });
    // Moves the same y as the sequence's first step. Once the sequence is killed, nothing competes
    // with this tween and it ends at 3.
    Tween free = Tweens::MoveY(other, 3.0f, 1.0f);
    RunTo(world, 0.5);
    float y = t.position().y;
    Quat q = t.localRotation();

    // The three are the move, the rotation and the sequence. The sequence counts once and dies
    // whole because one joined step targets t, although its other step moves a different object.
    EXPECT_EQ(Tweens::Kill(t), 3);
    EXPECT_FALSE(rotate.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(free.IsActive());
    RunTo(world, 3.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(t.position().y, y);
    EXPECT_TRUE(t.localRotation() == q);
    EXPECT_NEAR(other.position().y, 3.0f, 1e-5f);
    EXPECT_EQ(Tweens::Kill(t), 0);
    // Calls on a dead handle do nothing.
    rotate.SetEase(Ease::OutQuad).SetLoops(2).Kill(true);
    // On a live tween Kill(true) runs the completion callback; on this dead one it must not.
    EXPECT_EQ(completions, 0);
}

TEST(Tween, KillWithCompleteJumpsToTheEnd) {
    World world;
    Transform& t = world.CreateObject().transform();
    int completions = 0;
    Tween tw = Tweens::MoveY(t, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    world.Step(0.1);
    tw.Kill(true);
    // The jump and the callback both happen inside Kill, before the next frame, and the later step
    // must not complete it again.
    EXPECT_FLOAT_EQ(t.position().y, 2.0f);
    EXPECT_EQ(completions, 1);
    world.Step(0.1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, StandsStillAtTimeScaleZero) {
    World world;
    Transform& t = world.CreateObject().transform();
    Tweens::MoveY(t, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    RunTo(world, 0.3);
    float y = t.position().y;
    world.time().timeScale = 0.0f;
    // Uses Step because RunTo waits for game time to advance, which at scale 0 would loop forever.
    for (int i = 0; i < 200; ++i) world.Step(kDt);
    EXPECT_FLOAT_EQ(t.position().y, y);
    world.time().timeScale = 1.0f;
    world.Step(0.1);
    // The tween is linear at 1 unit per second and still in its first rise, at 0.3 + 0.1 s, so 0.1
    // s adds 0.1.
    EXPECT_NEAR(t.position().y, y + 0.1f, 1e-4f);
}

TEST(Tween, DiesSilentlyWithItsTarget) {
    World world;
    GameObject& go = world.CreateObject();
    int completions = 0;
    Tweens::MoveY(go.transform(), 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Tweens::NewSequence(world).Append(Tweens::MoveY(go.transform(), 2.0f, 1.0f)).SetLoops(-1);
    // Lets both tweens take their first frame, so the target dies while they are running.
    world.Step(0.1);
    world.Destroy(go);
    world.Step(0.1);
    world.Run(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(world.Service<Tweens>().activeCount(), 0);
}

TEST(Tween, StartValueIsTakenOnItsFirstFrame) {
    World world;
    Transform& t = world.CreateObject().transform();
    Tweens::MoveY(t, 10.0f, 1.0f);
    // Moved after the tween was made but before it ran: the tween starts from here.
    t.SetPosition({0, 5, 0});
    RunTo(world, 0.5);
    // Halfway from 5 to 10 is 7.5; a start value read at creation would give 5.
    EXPECT_NEAR(t.position().y, 7.5f, 1e-3f);
}

TEST(Tween, CompletingAnEndlessTweenLandsOnItsEnd) {
    World world;
    Transform& t = world.CreateObject().transform();
    int completions = 0;
    Tween tw = Tweens::MoveY(t, 2.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    world.Run(2.5, 0.1);
    tw.Kill(true);
    // An endless tween has no final loop, so completing it means the end of a single pass, the
    // target 2.0. At 2.5 s it was only halfway through its third pass.
    EXPECT_FLOAT_EQ(t.position().y, 2.0f);
    EXPECT_EQ(completions, 1);
}
