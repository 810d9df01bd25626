// The obstacle course's two levels: each runs on its own without trouble, the water ends the
// run with the game-over panel whose restart builds the level again, and each finish opens the
// next scene.
#include <gtest/gtest.h>

#include "content/course/level_course.hpp"
#include "content/kit/first_run_hints.hpp"
#include "content/main_level/level_main.hpp"
#include "course/dead_zone.hpp"
#include "course/invisible_platform.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/collider.hpp"
#include "level_fixture.hpp"
#include "monetisation/timer_and_pause.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"

namespace {

// Plays the obstacle course scenes by setting the player down on or in named objects, letting game
// time pass and reading the state of the components. Drop replaces walking and jumping, so each
// test reaches its platform, hazard or finish directly. Zone gives the water's dead zone, whose
// references lead to the game-over panel, the tab button and the player's figure. Most checks
// depend on time: the seconds run before each one decide which stage of a death, a platform cycle
// or a hint is seen.
struct Level {
    int scene;
    int next;
};
// Each level with the scene its finish must open: the first leads to the second, the second to the
// exit scene.
const Level kLevels[] = {{content::kCourseScene1, content::kCourseScene2},
                         {content::kCourseScene2, content::kCourseExitScene}};

// The player set down on the middle of a named object.
void Drop(level::Game& g, const std::string& onto, engine::Vec3 lift) {
    // The lift is added to the object's own position. A positive one lets the player fall onto a
    // platform, while a negative one puts the player inside the water or the hazard.
    engine::Vec3 at = g.Named(onto).transform().position() + lift;
    g.Named("Player").transform().SetPosition(at);
}

// The water's zone; it holds the hidden panel and buttons, which Find cannot reach.
game::DeadZone& Zone(level::Game& g) {
    // Looked up afresh on each call, because a restart builds the level again and a reference kept
    // from before would point into the old one.
    return *g.Named(content::kDeadZoneName).GetComponent<game::DeadZone>();
}

}  // namespace

TEST(CourseScenes, EachRunsHalfAMinuteCleanly) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.scene);
        level::Game g(l.scene, 11);
        g.Seconds(30);
        EXPECT_EQ(g.world.activeScene(), l.scene);
        EXPECT_EQ(g.Problems(), "");
        EXPECT_FALSE(Zone(g).panelGameOver.get()->activeSelf());
        EXPECT_TRUE(g.Named("Player").GetComponent<game::ThirdPersonController>()->enabled());
        // Still standing on the start pad.
        EXPECT_NEAR(g.Named("Player").transform().position().y, 5, 0.2f);
    }
}

TEST(CourseScenes, TheShuttleCarriesThePlayerAcross) {
    level::Game g(content::kCourseScene1);
    g.Seconds(0.5);
    Drop(g, "AirMove", {0, 0.3f, 0});
    float z0 = g.Named("Player").transform().position().z;
    g.Seconds(3);
    engine::Transform& player = g.Named("Player").transform();
    ASSERT_NE(player.parent(), nullptr);
    // The player hangs under a child of the shuttle, not under the shuttle itself, so the shuttle
    // is the grandparent.
    EXPECT_EQ(player.parent()->parent(), &g.Named("AirMove").transform());
    EXPECT_GT(player.position().z, z0 + 2);
    EXPECT_EQ(g.Problems(), "");
}

// Samples the cycle at 2.2 and 4.2 seconds: first platform 0 is away, then it is back and platform
// 1 is away.
TEST(CourseScenes, TheGapCyclesWhileTheLevelRuns) {
    level::Game g(content::kCourseScene2);
    g.Seconds(2.2);
    auto& gap = g.Only<game::InvisiblePlatform>();
    EXPECT_FALSE(gap.platform[0].get()->activeSelf());
    EXPECT_EQ(gap.number, 1);
    g.Seconds(2);
    EXPECT_TRUE(gap.platform[0].get()->activeSelf());
    EXPECT_FALSE(gap.platform[1].get()->activeSelf());
}

TEST(CourseScenes, DropAwayPlatformsGoAndTheHazardEndsTheRun) {
    level::Game g(content::kCourseScene2);
    g.Seconds(0.5);
    engine::GameObject& body = g.Named("DropPlatform0").transform().Find("Body")->gameObject();
    Drop(g, "DropPlatform0", {0, 0.3f, 0});
    g.Seconds(0.5);
    // Half a second after the drop the platform must still carry the player; by one and a half
    // seconds its collider is off.
    EXPECT_TRUE(body.GetComponent<engine::BoxCollider>()->enabled());
    g.Seconds(1);
    EXPECT_FALSE(body.GetComponent<engine::BoxCollider>()->enabled());

    // A second game of its own, so the fall from the dropped platform has no part in the result
    // below.
    level::Game h(content::kCourseScene2);
    h.Seconds(0.5);
    Drop(h, "Shark", {0, -0.8f, 0});
    h.Seconds(2);
    EXPECT_TRUE(h.Named("Shark").GetComponent<game::DeadZone>()->isDead);
    // The hazard has its own dead zone, yet the panel is read from the water's: both deaths must
    // end in the same panel.
    EXPECT_TRUE(Zone(h).panelGameOver.get()->activeSelf());
}

TEST(CourseScenes, FallingIntoTheWaterEndsTheRunAndRestartBuildsTheLevelAgain) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.scene);
        level::Game g(l.scene);
        g.Seconds(0.5);
        Drop(g, content::kDeadZoneName, {0, -1, 0});
        g.Seconds(0.5);
        EXPECT_TRUE(Zone(g).isDead);
        // Control is lost at once, while the panel and its restart button are looked for only
        // after another two and a half seconds.
        EXPECT_FALSE(g.Named("Player").GetComponent<game::ThirdPersonController>()->enabled());
        EXPECT_FALSE(Zone(g).btnTab.get()->activeSelf());
        g.Seconds(2.5);
        EXPECT_TRUE(g.Named(content::kGameOverName).activeSelf());
        EXPECT_TRUE(g.Named(content::kRestartButtonName).activeSelf());

        g.Touch(content::kRestartButtonName);
        g.Frames(2);
        // The scene number alone would not show a restart, since it is the same as before; the
        // hidden panel and the cleared death flag do.
        EXPECT_EQ(g.world.activeScene(), l.scene);
        EXPECT_FALSE(Zone(g).panelGameOver.get()->activeSelf());
        EXPECT_FALSE(Zone(g).isDead);
        EXPECT_EQ(g.Named("Player").tag, "Player");
        EXPECT_EQ(g.Problems(), "");
    }
}

// Closing the pause menu normally leaves the player in control, so this guards the case where
// death came first and must win.
TEST(CourseScenes, PauseAndResumeAfterDeathLeaveThePlayerDead) {
    level::Game g(content::kCourseScene1);
    g.Seconds(0.5);
    Drop(g, content::kDeadZoneName, {0, -1, 0});
    g.Seconds(0.5);
    ASSERT_TRUE(Zone(g).isDead);
    auto& pause = *g.world.FindObjectOfType<game::TimerAndPause>();
    pause.OpenPanel();
    g.Seconds(0.5);
    pause.ClosePanelMenu();
    auto& player = *g.Named("Player").GetComponent<game::ThirdPersonController>();
    EXPECT_FALSE(player.enabled());
    // No input moves it either.
    const engine::Vec3 at = player.transform().position();
    // Pushes forward for a full second; a controller that still ran would carry the player far
    // beyond the hundredth of a unit allowed.
    g.Named("Player").GetComponent<game::CharacterInputs>()->MoveInput({0, 1});
    g.Seconds(1.0);
    EXPECT_LT(engine::Vec3::Distance(player.transform().position(), at), 0.01f);
}

TEST(CourseScenes, ReachingTheFinishLoadsTheNextScene) {
    for (const Level& l : kLevels) {
        SCOPED_TRACE(l.scene);
        level::Game g(l.scene);
        g.Seconds(0.5);
        Drop(g, content::kFinishName, {0, 0.3f, 0});
        g.Seconds(0.5);
        EXPECT_EQ(g.world.activeScene(), l.next);
        EXPECT_EQ(g.Problems(), "");
    }
}

// Each case touches a safe platform, or none, then falls into the water and presses the try-again
// button. The respawn must keep the scene and undo the death: panel hidden, controller enabled,
// figure and tab button shown.
TEST(CourseScenes, TryAgainStartsFromTheLastSafePlatformReached) {
    struct Case {
        int scene;
        const char* reached;  // nullptr: none yet, the start pad
    };
    for (const Case& k : {Case{content::kCourseScene1, "Island2"},
                          Case{content::kCourseScene2, "Island1"},
                          Case{content::kCourseScene1, nullptr}}) {
        SCOPED_TRACE(k.reached ? k.reached : "start");
        level::Game g(k.scene);
        g.Seconds(0.5);
        engine::Vec3 expected = g.Named("StartPoint").transform().position();
        if (k.reached) {
            Drop(g, k.reached, {0, 0.5f, 0});
            // Gives the player time to land, so that the platform counts as reached before the
            // fall.
            g.Seconds(0.5);
            // The expected point is a quarter unit above the platform's origin; without a platform
            // it stays at the start point itself.
            expected = g.Named(k.reached).transform().position() + engine::Vec3{0, 0.25f, 0};
        }
        // Falls in twice: the second run starts there as well.
        for (int fall = 0; fall < 2; ++fall) {
            SCOPED_TRACE(fall);
            Drop(g, content::kDeadZoneName, {0, -1, 0});
            // Long enough for the try-again button to have appeared, since it is pressed by name.
            g.Seconds(3);
            ASSERT_TRUE(Zone(g).isDead);
            ASSERT_TRUE(g.Named(content::kTryAgainButtonName).activeSelf());
            g.Touch(content::kTryAgainButtonName);
            g.Seconds(1);
            auto& player = g.Named("Player");
            EXPECT_EQ(g.world.activeScene(), k.scene);
            EXPECT_FALSE(Zone(g).isDead);
            EXPECT_FALSE(Zone(g).panelGameOver.get()->activeSelf());
            EXPECT_EQ(player.tag, "Player");
            EXPECT_TRUE(player.GetComponent<game::ThirdPersonController>()->enabled());
            EXPECT_TRUE(Zone(g).playerSkin.get()->activeSelf());
            EXPECT_TRUE(Zone(g).btnTab.get()->activeSelf());
            // Standing on it, not falling through.
            EXPECT_LT(engine::Vec3::Distance(player.transform().position(), expected), 0.3f);
        }
        EXPECT_EQ(g.Problems(), "");
    }
}

TEST(CourseScenes, TheGoalAndTheJumpAreToldAtTheStartOfEveryRun) {
    level::Game g(content::kCourseScene1);
    g.Seconds(0.5);
    auto& hints = *g.Named("Hints").GetComponent<game::FirstRunHints>();
    ASSERT_EQ(hints.current(), 0);
    EXPECT_EQ(hints.text->text, "Reach the flag!");
    // Walking off the start pad is enough; then the jump.
    Drop(g, "Island1", {0, 0.5f, 0});
    // Waits out the pause between two hints, with half a second to spare, before the second is
    // expected.
    g.Seconds(game::FirstRunHints::kGapSeconds + 0.5);
    ASSERT_EQ(hints.current(), 1);
    g.world.Service<engine::Input>().SetJumpAction(true);
    g.Seconds(0.3);
    g.world.Service<engine::Input>().SetJumpAction(false);
    // An index of -1 means no hint is showing: the jump was the last one.
    EXPECT_EQ(hints.current(), -1);

    // The next visit tells them again.
    level::Game again(content::kCourseScene1);
    again.Seconds(0.5);
    EXPECT_EQ(again.Named("Hints").GetComponent<game::FirstRunHints>()->current(), 0);
}
