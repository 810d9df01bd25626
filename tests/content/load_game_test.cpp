// The loading screen through the real scene loader: its progress line, when it lets the main
// scene in, and the hand-over from the loading scene.
#include "content/loading/load_game.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_loading.hpp"
#include "engine/ui/text.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class LoadGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Service<engine::SceneLoading>().framesToLoad = 1;
        world.RegisterScene(0, "Loading", [this](engine::World& w) {
            LoadGame& screen = w.CreateObject("LoadingScreen").AddComponent<LoadGame>();
            // Kept, so the last line can still be read once the loading scene is gone.
            engine::GameObject& line = w.CreateObject("Line");
            w.DontDestroyOnLoad(line);
            text = &line.AddComponent<engine::Text>("");
            screen.txtLoad = text;
            load = &screen;
        });
        world.RegisterScene(1, "Main", [](engine::World& w) { w.CreateObject("MainLevel"); });
        world.LoadScene(0);
        world.Step(kFrame);
        op = load->operation();
        ASSERT_NE(op, nullptr);
        // The load's progress follows this fraction, so each frame's progress is known.
        op->AddWork([this] { return workDone; });
    }

    // One frame with the load's extra work at `fraction`.
    void StepAt(float fraction) {
        workDone = fraction;
        world.Step(kFrame);
    }

    TempWorld tw;
    engine::World& world = tw.world;
    LoadGame* load = nullptr;
    engine::Text* text = nullptr;
    std::shared_ptr<engine::AsyncOperation> op;
    float workDone = 0;
};

TEST_F(LoadGameTest, LineGoesFromZeroToOneHundredAndTheMainSceneTakesOver) {
    EXPECT_EQ(text->text, "LOADING... 0%");
    EXPECT_FALSE(op->allowSceneActivation);

    StepAt(0.5f);
    EXPECT_EQ(text->text, "LOADING... 50%");
    EXPECT_EQ(world.activeScene(), 0);

    // 0.9 is the whole load while activation is held.
    StepAt(1.0f);
    EXPECT_EQ(text->text, "LOADING... 100%");
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_NE(world.Find("MainLevel"), nullptr);
    EXPECT_EQ(world.Find("LoadingScreen"), nullptr);
}

TEST_F(LoadGameTest, ActivationIsAllowedFromProgressPoint891) {
    // 0.9 x 0.98999: just short of 0.891.
    StepAt(0.98999f);
    EXPECT_LT(op->progress(), 0.891f);
    EXPECT_EQ(text->text, "LOADING... 99%");
    EXPECT_FALSE(op->allowSceneActivation);

    StepAt(0.99f);
    EXPECT_FLOAT_EQ(op->progress(), 0.891f);
    EXPECT_TRUE(op->allowSceneActivation);
    // Allowed, but the engine still waits for 0.9 before the scene comes in.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.activeScene(), 0);

    StepAt(1.0f);
    EXPECT_EQ(world.activeScene(), 1);
}

TEST(LoadGame, WithoutALineOrAMainSceneItLogsAndStops) {
    TempWorld tw;
    engine::World& world = tw.world;
    world.CreateObject("LoadingScreen").AddComponent<LoadGame>();
    world.Run(0.5);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Scene 1 is not in the scene list"));
    EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
}  // namespace game
