/*
 * Drives the character controller through a small scene, frame by frame, and checks walking,
 * jumping, knockback, the return home and the objects that turn towards the camera. A test sets
 * inputs or fields, advances the world, then reads position, speed, animator flags or sound
 * counts. Settings that take effect at the start, such as the home place, have to be made before
 * the first frame. Timed behaviour is checked just before and just after its limit, for example at
 * 5.9 and 6.1 seconds. Tests whose cases need a fresh start build their own scene inside the loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "hero_scene.hpp"
#include "support/house_fixture.hpp"

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

namespace {

// Length of one step of Frames, the 60 per second that CountTakeoffs also counts with.
constexpr float kDt = 1.0f / 60.0f;

struct Hero : ::testing::Test, hero::Scene {
    // Frames until `done` holds, at most `limit`; -1 if it never did.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is read after each frame, so one that already holds still costs a frame
        // and gives 1. Callers can therefore treat every result above 0 as success.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }
    int FramesUntilTakeoff(int limit = 600) {
        // Reads the upward speed that a jump sets instead of Grounded, so the count ends on the
        // frame in which the jump fires.
        return FramesUntil([&] { return tpc.verticalVelocity() > 0; }, limit);
    }
    // Takeoffs (grounded to airborne) over `seconds`.
    int CountTakeoffs(double seconds) {
        int takeoffs = 0;
        // Starting from the present state keeps a flight already under way from counting as a
        // takeoff.
        bool wasGrounded = tpc.Grounded;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (wasGrounded && !tpc.Grounded) ++takeoffs;
            wasGrounded = tpc.Grounded;
        }
        return takeoffs;
    }
    // Waits for the character to leave the ground (if it has not yet) and come down again.
    void Land() {
        // A failed ASSERT here leaves only this helper, and the calling test goes on. If no jump
        // is pending on the ground, the wait runs out after 600 frames, or 10 s.
        ASSERT_GT(FramesUntil([&] { return !tpc.Grounded; }), 0);
        ASSERT_GT(FramesUntil([&] { return tpc.Grounded; }), 0);
    }
};

TEST_F(Hero, StartsAtHomeOnTheGroundWithTheHomeEffect) {
    Frames(2);
    EXPECT_EQ(position(), home.position());
    EXPECT_EQ(player.transform().rotation(), home.rotation());
    EXPECT_EQ(vfx.burst(), 1u);
    EXPECT_TRUE(tpc.Grounded);
    EXPECT_TRUE(animator.GetBool("Grounded"));
}

// The speed follows from v = sqrt(2 x height x gravity). With gravity at 15, a height of 1.2 gives
// sqrt(36) = 6, and 7 gives sqrt(210) = 14.491377.
struct JumpCase {
    float jumpHeight;
    float takeoffSpeed;
};

TEST_F(Hero, JumpLeavesTheGroundAtTheSpeedItsHeightNeeds) {
    // The default height, and the jump item's.
    for (JumpCase c : {JumpCase{1.2f, 6.0f}, JumpCase{7.0f, 14.491377f}}) {
        SCOPED_TRACE(c.jumpHeight);
        tpc.JumpHeight = c.jumpHeight;
        // Outlasts the 0.5 s jump timeout, so the request below fires on the very next frame.
        Seconds(1);
        ASSERT_TRUE(tpc.Grounded);
        inputs.JumpInput(true);
        Frames(1);
        // The frame's gravity is already added when the frame ends.
        EXPECT_NEAR(tpc.verticalVelocity() - tpc.Gravity * kDt, c.takeoffSpeed, 1e-4f);
        EXPECT_TRUE(animator.GetBool("Jump"));
        Land();
        EXPECT_FALSE(inputs.jump);
        // The landing frame's vertical step still saw the air; the next one resets "Jump".
        Frames(1);
        EXPECT_FALSE(animator.GetBool("Jump"));
    }
}

TEST_F(Hero, AJumpWaitsForTheTimeoutOnTheGroundAfterStartAndAfterEveryLanding) {
    // The request is made once and stays pending while the timeout runs; nothing drops it on the
    // ground.
    inputs.JumpInput(true);
    // 0.5 s of grounded frames from the start, then the held request fires.
    int first = FramesUntilTakeoff();
    // 30 frames make 0.5 s and the jump fires just after, which gives 31, with one frame of slack.
    EXPECT_GE(first, 31);
    EXPECT_LE(first, 32);
    Land();
    inputs.JumpInput(true);
    int again = FramesUntilTakeoff();
    EXPECT_GE(again, 30);
    EXPECT_LE(again, 32);
}

TEST_F(Hero, OnePressGivesOneJumpAndAPressInTheAirIsDropped) {
    Seconds(1);
    // Held through the whole jump and the landing.
    inputs.JumpInput(true);
    // A jump at 6 against gravity 15 is in the air for 2 x 6 / 15 = 0.8 s, and the timeout adds
    // 0.5 s. Three seconds would therefore show a second takeoff if the request survived the
    // first.
    EXPECT_EQ(CountTakeoffs(3), 1);
    EXPECT_FALSE(inputs.jump);

    inputs.JumpInput(true);
    ASSERT_GT(FramesUntil([&] { return !tpc.Grounded; }), 0);
    // Ten frames are about 0.17 s, well before the top of the jump at 0.4 s, so the second press
    // surely comes in the air.
    Frames(10);
    inputs.JumpInput(true);
    Frames(1);
    EXPECT_FALSE(inputs.jump);
    Land();
    EXPECT_EQ(CountTakeoffs(2), 0);
}

TEST_F(Hero, FallingSpeedIsNotCappedAtTheTerminalVelocity) {
    // Has to precede the first frame, which stands the character at home. In 5 s it falls about 15
    // x 25 / 2 = 188 units, so from 500 it is still in the air, at a speed of 15 x 5 = 75.
    home.SetPosition({0, 500, -40});
    Seconds(5);
    ASSERT_FALSE(tpc.Grounded);
    EXPECT_NEAR(tpc.verticalVelocity(), -75.0f, 0.5f);
}

struct SpeedCase {
    double frame;
    float changeRate;
    float moveSpeed;
    Vec2 stick;
    bool sprint;
    float firstSpeed;
};

// The first speed is target x rate x frame, rounded to thousandths. 0.125 x 8 / 16 = 0.0625 goes
// down to 0.062 and 0.375 x 8 / 16 = 0.1875 goes up to 0.188, both to the even digit. Sprinting
// aims at about 5.33 whatever MoveSpeed says, hence 0.889.
TEST_F(Hero, FirstFrameSpeedIsQuantisedToThreeDecimalsWithHalvesToEven) {
    const SpeedCase cases[] = {
        // 0.0625 and 0.1875 are exact halves in thousandths.
        {1.0 / 16, 8, 0.125f, {0, 1}, false, 0.062f},
        {1.0 / 16, 8, 0.375f, {0, 1}, false, 0.188f},
        {1.0 / 60, 10, 5, {0, 1}, false, 0.833f},
        // How far the stick is pushed does not matter.
        {1.0 / 60, 10, 5, {0, 0.05f}, false, 0.833f},
        {1.0 / 60, 10, 5, {0.3f, -0.2f}, true, 0.889f},
        {1.0 / 60, 10, 5, {0, 0}, false, 0.0f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.moveSpeed);
        hero::Scene s;
        s.tpc.SpeedChangeRate = c.changeRate;
        s.tpc.MoveSpeed = c.moveSpeed;
        s.inputs.MoveInput(c.stick);
        s.inputs.SprintInput(c.sprint);
        // Steps the world directly because the frame length is part of the case. 1/16 is exact in
        // binary, which keeps the halves exact.
        s.world.Step(c.frame);
        EXPECT_EQ(s.tpc.speed(), c.firstSpeed);
    }
}

// The expected heading is the camera's yaw plus the stick's angle. With the camera at 270 and the
// stick to the left, 270 - 90 = 180, which is -z.
struct SteerCase {
    float cameraYaw;
    Vec2 stick;
    Vec3 heading;
};

TEST_F(Hero, SteeringIsRelativeToTheCameraAndTheWalkFollowsTheHeadingAtOnce) {
    const float h = std::sqrt(0.5f);
    const SteerCase cases[] = {
        {0, {1, 0}, {1, 0, 0}},     {90, {0, 1}, {1, 0, 0}},    {180, {0, 1}, {0, 0, -1}},
        {270, {-1, 0}, {0, 0, -1}}, {45, {0, 0.2f}, {h, 0, h}},
    };
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        hero::Scene s;
        s.home.SetRotation(Quat::Identity());
        // The pitch of 20 must not matter: only the yaw may steer, or the walk would tilt.
        s.camera.transform().SetEulerAngles({20, c.cameraYaw, 0});
        s.Frames(1);
        Vec3 start = s.position();
        s.inputs.MoveInput(c.stick);
        s.Frames(3);
        // Already along the new heading while the body is still turning.
        Vec3 early = s.position() - start;
        // Vertical movement is left out, since only the heading on the ground is compared.
        early.y = 0;
        EXPECT_LT(Vec3::Distance(early.Normalized(), c.heading), 1e-3f);
        s.Seconds(1);
        Vec3 moved = s.position() - start;
        moved.y = 0;
        EXPECT_LT(Vec3::Distance(moved.Normalized(), c.heading), 1e-3f);
        // An exact comparison: the speed settles on its target and does not merely come close.
        EXPECT_EQ(s.tpc.speed(), 5.0f);
        EXPECT_LT(Vec3::Distance(s.player.transform().forward(), c.heading), 0.01f);
    }
}

TEST_F(Hero, ReleasingTheStickKeepsTheFacingAndStopsExactlyAtZero) {
    // With the camera turned to 90, pushing the stick forward walks along +x.
    camera.transform().SetEulerAngles({0, 90, 0});
    inputs.MoveInput({0, 1});
    Seconds(1);
    Quat facing = player.transform().rotation();
    Vec3 released = position();
    inputs.MoveInput({});
    int frames = FramesUntil([&] { return tpc.speed() == 0.0f; }, 120);
    // The stop takes a while, so the character slows down and is not halted at once.
    EXPECT_GT(frames, 10);
    EXPECT_NE(frames, -1);
    EXPECT_EQ(player.transform().rotation(), facing);
    // It slid on along its last heading, +x.
    Vec3 slid = position() - released;
    EXPECT_GT(slid.x, 0.3f);
    EXPECT_NEAR(slid.z, 0, 1e-3f);
    // The animation blend lags behind the speed and is still above zero when the character stands;
    // a second later it has reached exactly zero too.
    EXPECT_GT(tpc.animationBlend(), 0.0f);
    Seconds(1);
    EXPECT_EQ(tpc.speed(), 0.0f);
    EXPECT_EQ(tpc.animationBlend(), 0.0f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST_F(Hero, AfterAWallTheCharacterAcceleratesFromTheBlockedSpeed) {
    home.SetRotation(Quat::Identity());
    engine::GameObject& wall = world.CreateObject("Wall");
    // The wall is 1 thick, so its near face is at z = -36.5. The character is expected to stop at
    // -37, half a unit short.
    wall.transform().SetPosition({0, 1.5f, -36});
    wall.AddComponent<engine::BoxCollider>().size = {20, 3, 1};
    inputs.MoveInput({0, 1});
    Seconds(2);
    // Pressed against the wall: the capsule does not move, so each frame starts from 0.
    EXPECT_NEAR(position().z, -37, 0.05f);
    // 5 x 10 / 60 = 0.833 is a single frame's gain from rest, so the blocked frames do not add up.
    EXPECT_NEAR(tpc.speed(), 0.833f, 0.01f);
    wall.SetActive(false);
    Frames(1);
    // The first frame after the wall goes still starts from the 0 actually moved in the frame
    // before. Only the next one builds on 0.833 and gains a sixth of what is missing, reaching
    // about 1.53.
    EXPECT_NEAR(tpc.speed(), 0.833f, 0.01f);
    Frames(1);
    EXPECT_NEAR(tpc.speed(), 0.833f + (5 - 0.833f) / 6, 0.01f);
}

// The push averages half its force, so 10 over 3 s moves the character 10 x 3 / 2 = 15 units. It
// then lies still until six seconds have passed since the hit.
TEST_F(Hero, KnockbackPushesForceTimesDurationOverTwoAndTakesSixSecondsOutOfPlay) {
    home.SetRotation(Quat::Identity());
    Seconds(0.5);
    // Set by hand so that the check below can see the knockback clear it, before any frame has
    // run.
    animator.SetBool("isDrag", true);
    Vec3 start = position();
    // The stick has no effect while knocked back.
    inputs.MoveInput({0, 1});
    tpc.StartKnockback({1, 0, 0}, 10, 3);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_TRUE(animator.GetBool("isFall"));
    EXPECT_FALSE(animator.GetBool("isDrag"));
    Seconds(3.1);
    Vec3 pushed = position() - start;
    EXPECT_NEAR(pushed.x, 15, 0.15f);
    EXPECT_NEAR(pushed.z, 0, 1e-3f);
    // Now 5.9 s after the hit: the push ended at 3 s, yet the character is still down and has not
    // moved, although the stick is held.
    Seconds(2.8);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_TRUE(animator.GetBool("isFall"));
    EXPECT_NEAR(position().x - start.x, pushed.x, 1e-4f);
    Seconds(0.2);
    EXPECT_FALSE(tpc.isKnockbackActive);
    EXPECT_FALSE(animator.GetBool("isFall"));
    EXPECT_FALSE(tpc.hasKnockbackRoutine());
    // The stick was never released, so walking resumes by itself once the knockback ends.
    Seconds(0.5);
    EXPECT_GT(position().z - start.z, 1);
}

TEST_F(Hero, ASecondKnockbackReplacesThePushAndRestartsTheSixSeconds) {
    Seconds(0.5);
    tpc.StartKnockback({1, 0, 0}, 10, 3);
    Seconds(2);
    float xAtSecondHit = position().x;
    tpc.StartKnockback({0, 0, 1}, 10, 3);
    // This is 7.9 s after the first hit, so the first knockback's end must not have cut the second
    // one short.
    Seconds(5.9);
    EXPECT_TRUE(tpc.isKnockbackActive);
    // What was left of the first push is dropped, not added: x stays where the second hit found
    // it.
    EXPECT_NEAR(position().x, xAtSecondHit, 1e-4f);
    EXPECT_NEAR(position().z - home.position().z, 15, 0.15f);
    Seconds(0.2);
    EXPECT_FALSE(tpc.isKnockbackActive);
}

TEST_F(Hero, BackHouseReturnsACarriedMemeToItsSlotAndStandsTheCharacterAtHome) {
    engine::Template meme = support::MemeTemplateOf({});
    support::Base rival =
        support::BuildBase(world, {.person = 2, .position = {100, 0, 0}, .templates = {meme}});
    Frames(1);
    engine::Transform* slot = rival->activePoints.front().get();
    auto& unit = *rival->OccupantOf(slot)->GetComponent<game::MovingObject>();
    // Carried off as the steal does it.
    player.transform().SetPosition({10, 0, 10});
    // These lines set up by hand what a tapped steal leaves behind: the meme marked and parented
    // to the character, and on the character the flag, the reference, the slower speed and the
    // drag pose. BackHouse has to undo all of it.
    unit.numStealPerson = 1;
    unit.PingSteal();
    unit.transform().SetParent(&player.transform(), false);
    unit.transform().SetLocalPosition({0, 0.5f, 0.6f});
    tpc.isSteal = true;
    tpc.memeSteal = unit.gameObject();
    tpc.MoveSpeed = 7;
    animator.SetBool("isDrag", true);
    Frames(5);

    tpc.BackHouse();
    // No frame runs between the call and these checks, so the return, the reseating and the
    // knockdown must all be done when BackHouse returns.
    EXPECT_EQ(position(), home.position());
    EXPECT_EQ(player.transform().rotation(), home.rotation());
    // One burst came from the start and the second from this return.
    EXPECT_EQ(vfx.burst(), 2u);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), slot);
    EXPECT_EQ(rival->OccupantOf(slot), &unit.gameObject());
    EXPECT_FALSE(tpc.isSteal);
    EXPECT_FALSE(tpc.memeSteal);
    EXPECT_EQ(tpc.MoveSpeed, 10.0f);
    EXPECT_EQ(Plays("Hit"), 1u);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_TRUE(animator.GetBool("isFall"));
    EXPECT_FALSE(animator.GetBool("isDrag"));

    // Six seconds at home in the fall pose, whatever the stick says.
    inputs.MoveInput({0, 1});
    Seconds(5.9);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_LT(Vec3::Distance(position(), home.position()), 1e-3f);
    Seconds(0.2);
    EXPECT_FALSE(tpc.isKnockbackActive);
    EXPECT_FALSE(animator.GetBool("isFall"));
}

TEST_F(Hero, BackHouseWithoutACarryKeepsTheItemSpeedAndASilencedSourcePlaysNothing) {
    Frames(1);
    // 14 is neither the carrying speed of 7 nor the 10 restored after a carry, so a needless reset
    // would show.
    tpc.MoveSpeed = 14;
    sound.SetEnabled(false);
    tpc.BackHouse();
    EXPECT_EQ(tpc.MoveSpeed, 14.0f);
    EXPECT_EQ(Plays("Hit"), 0u);
    EXPECT_TRUE(tpc.isKnockbackActive);
    // A press of the home control during the stand restarts the six seconds.
    Seconds(3);
    tpc.BackHouse();
    // 8.9 s after the first call but only 5.9 s after the second, so the stand is still on only
    // because it was restarted.
    Seconds(5.9);
    EXPECT_TRUE(tpc.isKnockbackActive);
    Seconds(0.2);
    EXPECT_FALSE(tpc.isKnockbackActive);
}

TEST_F(Hero, TheJumpAnimationsEventPlaysTheJumpClipOnlyWhileTheSourceIsEnabled) {
    Seconds(1);
    inputs.JumpInput(true);
    // Covers the flight of about 0.8 s and the 0.5 s timeout after landing, so the second press
    // can jump at once.
    Seconds(1.5);
    EXPECT_EQ(Plays("Jump"), 1u);
    sound.SetEnabled(false);
    // The character jumps again, but the disabled source must leave the count at 1.
    inputs.JumpInput(true);
    Seconds(1.5);
    EXPECT_EQ(Plays("Jump"), 1u);
}

TEST_F(Hero, TheSignShowsOnlyBelowThirtyUnitsAndNotBeforeTheFirstCheck) {
    struct Case {
        float distance;
        bool shown;
    };
    for (Case c : {Case{29.99f, true}, Case{30.0f, false}, Case{30.01f, false}}) {
        SCOPED_TRACE(c.distance);
        hero::Scene s;
        engine::GameObject& sign = s.world.CreateObject("Sign");
        engine::Transform& viewer = s.world.CreateObject("Viewer").transform();
        sign.transform().SetPosition({5, 2, 5});
        // The two differ only in x, so the case's distance is the full distance. Exactly 30
        // already counts as too far.
        viewer.SetPosition({5 + c.distance, 2, 5});
        // Starts in the opposite state, so both showing and hiding must come from the check
        // itself.
        sign.SetActive(!c.shown);
        s.tpc.objectToCheckUI = sign.transform();
        s.tpc.cameraTransform = viewer;
        // The first check comes after one second: 58 frames fall short of it, and 62 are past it.
        s.Frames(58);
        EXPECT_EQ(sign.activeSelf(), !c.shown);
        s.Frames(4);
        EXPECT_EQ(sign.activeSelf(), c.shown);
        EXPECT_EQ(s.tpc.shouldBeActive, c.shown);
    }
}

TEST_F(Hero, AShownSignTurnsAboutTheVerticalEveryFrameAndTheButtonsFaceTheCamera) {
    engine::GameObject& sign = world.CreateObject("Sign");
    engine::Transform& viewer = world.CreateObject("Viewer").transform();
    engine::Transform& holder = world.CreateObject("Buttons").transform();
    viewer.SetPosition({10, 20, 0});
    holder.SetPosition({5, 0, 0});
    tpc.objectToCheckUI = sign.transform();
    tpc.cameraTransform = viewer;
    tpc.cam = viewer;
    tpc.buttonTargetRot = holder;
    // Passes the first one-second check. The viewer is sqrt(100 + 400) = 22.4 units from the sign,
    // so it is shown and may turn.
    Seconds(1.1);
    ASSERT_TRUE(tpc.shouldBeActive);
    EXPECT_LT(Vec3::Distance(sign.transform().forward(), {1, 0, 0}), 1e-4f);
    // The holder may tilt.
    EXPECT_LT(Vec3::Distance(holder.forward(), Vec3{5, 20, 0}.Normalized()), 1e-4f);
    // Straight above: no heading to face, the sign keeps its rotation.
    viewer.SetPosition({0, 25, 0});
    // A single frame is enough here, since turning does not wait for the next distance check.
    Frames(1);
    EXPECT_LT(Vec3::Distance(sign.transform().forward(), {1, 0, 0}), 1e-4f);
    viewer.SetPosition({0, 5, -10});
    Frames(1);
    EXPECT_LT(Vec3::Distance(sign.transform().forward(), {0, 0, -1}), 1e-4f);
}

}  // namespace
