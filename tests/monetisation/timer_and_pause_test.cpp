// The pause menu on a real character: the Tab key and the menu's resume action, what stops
// while paused, and the jump request dropped on resume.
#include "monetisation/timer_and_pause.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A floor, a camera and the player's character walking forward, with the pause menu wired to
// it as the scene does.
class TimerAndPauseTest : public ::testing::Test {
  protected:
    TimerAndPauseTest() {
        engine::GameObject& floor = world.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {400, 1, 400};
        engine::GameObject& camera = world.CreateObject("Main Camera");
        camera.tag = "MainCamera";

        // Built together, so the components wake as the scene's do.
        world.BeginBuild();
        engine::GameObject& player = world.CreateObject("Player");
        world.SetLayerName(8, "Player");
        player.layer = 8;
        player.AddComponent<engine::CharacterController>().center = {0, 1, 0};
        animator = &player.AddComponent<engine::Animator>();
        inputs = &player.AddComponent<CharacterInputs>();
        character = &player.AddComponent<ThirdPersonController>();
        character->_mainCamera = camera;
        character->GroundLayers = world.LayerMask({"Default"});

        engine::GameObject& panel = world.CreateObject("PanelMenu");
        panel.SetActive(false);
        pause = &world.CreateObject("Pause").AddComponent<TimerAndPause>();
        pause->panelMenu = panel;
        pause->anim = *animator;
        pause->Player = *character;
        pause->isJump = *inputs;
        world.EndBuild();

        inputs->MoveInput({0, 1});
        world.Run(0.5);
    }

    double Forward() const { return character->transform().position().z; }
    bool Paused() const {
        return world.time().timeScale == 0 && pause->panelMenu->activeSelf() &&
               !character->enabled() && !animator->enabled();
    }
    void Tab() {
        world.Service<engine::Input>().TapKey(engine::Key::Tab);
        world.Step(kFrame);
    }

    TempWorld tw;
    engine::World& world = tw.world;
    engine::Animator* animator = nullptr;
    CharacterInputs* inputs = nullptr;
    ThirdPersonController* character = nullptr;
    TimerAndPause* pause = nullptr;
};

TEST_F(TimerAndPauseTest, TabPausesEverythingAndTheResumeActionRestoresIt) {
    double before = Forward();
    ASSERT_GT(before, 0.5);
    Tab();
    EXPECT_TRUE(Paused());
    double pausedAt = Forward();
    double gameTime = world.time().time;
    world.Run(2.0);
    EXPECT_EQ(Forward(), pausedAt);
    EXPECT_EQ(world.time().time, gameTime);

    // Tab does not resume, and opening again changes nothing.
    Tab();
    pause->OpenPanel();
    EXPECT_TRUE(Paused());

    ASSERT_TRUE(pause->Invoke("ClosePanelMenu"));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(pause->panelMenu->activeSelf());
    EXPECT_TRUE(character->enabled());
    EXPECT_TRUE(animator->enabled());
    world.Run(0.5);
    EXPECT_GT(Forward(), pausedAt + 0.5);
}

TEST_F(TimerAndPauseTest, ResumeDropsAJumpRequestedBeforeThePause) {
    pause->OpenPanel();
    inputs->JumpInput(true);
    world.Run(1.0);
    EXPECT_TRUE(inputs->jump);

    pause->ClosePanelMenu();
    EXPECT_FALSE(inputs->jump);
    world.Run(0.3);
    EXPECT_LT(character->transform().position().y, 0.05);
}

TEST_F(TimerAndPauseTest, ResumeLeavesOffWhatSomethingElseSwitchedOff) {
    struct Case {
        const char* name;
        bool playerOff, animOff;
    };
    const Case cases[] = {{"dead player", true, false},
                          {"frozen animator", false, true},
                          {"both", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->SetEnabled(!c.playerOff);
        animator->SetEnabled(!c.animOff);
        pause->OpenPanel();
        // Twice, as the Tab key and a lost connection may both open it.
        pause->OpenPanel();
        pause->ClosePanelMenu();
        EXPECT_EQ(character->enabled(), !c.playerOff);
        EXPECT_EQ(animator->enabled(), !c.animOff);
        EXPECT_EQ(world.time().timeScale, 1.0f);
        // Once on again, the next pause takes it off and gives it back as before.
        character->SetEnabled(true);
        animator->SetEnabled(true);
        pause->OpenPanel();
        pause->ClosePanelMenu();
        EXPECT_TRUE(character->enabled());
        EXPECT_TRUE(animator->enabled());
    }
}

TEST(TimerAndPause, WithNothingWiredItStillPausesAndResumesTime) {
    TempWorld tw;
    TimerAndPause& pause = tw.world.CreateObject("Pause").AddComponent<TimerAndPause>();
    pause.OpenPanel();
    EXPECT_EQ(tw.world.time().timeScale, 0.0f);
    pause.ClosePanelMenu();
    EXPECT_EQ(tw.world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace game
