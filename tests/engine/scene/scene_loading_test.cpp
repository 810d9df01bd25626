/*
 * Drives asynchronous scene loads by stepping a world by hand and watching the operation's
 * progress, its completion and the active scene. Progress runs to 0.9 while loading and stays
 * there until activation is allowed; the step that activates the scene takes it to 1. Two scenes
 * are registered: a loading screen whose routine requests the second scene, and a main scene that
 * counts how often it is built. The tests cover holding and releasing activation, extra work, an
 * unknown scene number and queued loads.
 */
#include "engine/scene/scene_loading.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

// The loading screen's routine: show progress ÷ 0.9 and allow activation near the end.
struct Loader : Behaviour {
    // Outside the loader, which goes with its scene.
    std::shared_ptr<std::vector<int>> percents = std::make_shared<std::vector<int>>();
    // Shared, so a test can keep its own copy and still query the operation after the loader is
    // destroyed.
    std::shared_ptr<AsyncOperation> op;
    bool hold = false;
    void Start() override { StartRoutine(Load()); }
    Routine Load() {
        op = LoadSceneAsync(world(), 1);
        // Set before the first wait, so the scene cannot replace this one until the routine has
        // shown 100.
        op->allowSceneActivation = false;
        while (!op->isDone()) {
            // Progress 0.45 gives 0.45 / 0.9 = 0.5, shown as 50; the held value 0.9 gives 100. The
            // clamp keeps the final 1.0 from showing as 111.
            float p = std::clamp(op->progress() / 0.9f, 0.0f, 1.0f);
            percents->push_back(static_cast<int>(std::lround(p * 100)));
            // A threshold just below 1 avoids relying on 0.9 / 0.9 coming out exact in floats. The
            // hold flag is read again on each pass, so a test can release the load later.
            if (p >= 0.99f && !hold) op->allowSceneActivation = true;
            co_await NextFrame{};
        }
    }
};

// The callbacks capture this, so an instance must stay where it was constructed.
struct Scenes {
    World world;
    int loadedCalls = 0;
    int mainBuilt = 0;
    Scenes() {
        world.RegisterScene(0, "Loading",
                            [](World& w) { w.CreateObject("Loader").AddComponent<Loader>(); });
        world.RegisterScene(1, "Main", [this](World& w) {
            ++mainBuilt;
            w.CreateObject("Level");
        });
        world.sceneLoaded.push_back([this](int n) {
            if (n == 1) ++loadedCalls;
        });
    }
};

}  // namespace

TEST(SceneLoading, ProgressClimbsToPointNineHoldsAndActivatesWhenAllowed) {
    Scenes s;
    World& w = s.world;
    GameObject& music = w.CreateObject("Music");
    // Marked to outlive the scene change; the lookup after activation checks that it did.
    w.DontDestroyOnLoad(music);
    w.time().timeScale = 0.5f;
    auto op = LoadSceneAsync(w, 1);
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);

    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        w.Step(1.0 / 60.0);
        seen.push_back(op->progress());
    }
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_GT(seen.front(), 0.0f);
    // One step must not finish the load, or there would be no progress to show.
    EXPECT_LT(seen.front(), 0.9f);
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // Reaching 0.9 does not run the scene's builder; that waits for activation.
    EXPECT_EQ(s.mainBuilt, 0);

    op->allowSceneActivation = true;
    w.Step(1.0 / 60.0);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(w.activeScene(), 1);
    EXPECT_EQ(s.loadedCalls, 1);
    EXPECT_NE(w.Find("Music"), nullptr);
    EXPECT_NE(w.Find("Level"), nullptr);
    EXPECT_FLOAT_EQ(w.time().timeScale, 0.5f);

    // Further frames must not activate the finished load a second time.
    w.Run(1.0);
    EXPECT_EQ(s.loadedCalls, 1);
    EXPECT_EQ(s.mainBuilt, 1);
}

TEST(SceneLoading, LoadingScreenRoutineShowsZeroToHundredThenTheMainSceneReplacesIt) {
    Scenes s;
    World& w = s.world;
    w.LoadScene(0);
    w.Step(1.0 / 60.0);  // the loader starts and asks for scene 1
    Loader* loader = w.FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    Ref<Loader> ref(loader);
    // Copied out now because the loader pointer dangles once the main scene replaces this one.
    auto op = loader->op;
    auto percents = loader->percents;
    w.Run(0.5);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(ref);  // the loading scene is gone
    EXPECT_EQ(w.activeScene(), 1);
    EXPECT_EQ(s.loadedCalls, 1);
    ASSERT_FALSE(percents->empty());
    EXPECT_EQ(percents->front(), 0);
    EXPECT_EQ(percents->back(), 100);
}

TEST(SceneLoading, PercentagesOfTheLoadingLine) {
    Scenes s;
    World& w = s.world;
    w.LoadScene(0);
    w.Step(1.0 / 60.0);
    Loader* loader = w.FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    // Set after the first step, while progress is still short of the routine's threshold.
    loader->hold = true;
    w.Run(0.5);
    // A copy of the values, taken while the loader still exists; releasing the hold destroys it.
    std::vector<int> p = *loader->percents;
    EXPECT_EQ(p.front(), 0);
    EXPECT_EQ(p.back(), 100);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    EXPECT_EQ(w.activeScene(), 0);  // held
    loader->hold = false;
    w.Run(0.1);
    EXPECT_EQ(w.activeScene(), 1);
    EXPECT_EQ(s.loadedCalls, 1);
}

TEST(SceneLoading, ExtraWorkHoldsProgressUntilItIsDone) {
    Scenes s;
    World& w = s.world;
    float bake = 0.0f;
    auto op = LoadSceneAsync(w, 1);
    // The callback reports its share done from 0 to 1 and reads bake by reference, so bake must
    // stay alive while the load runs.
    op->AddWork([&bake] { return bake; });
    w.Run(0.5);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    bake = 0.5f;
    w.Run(0.5);
    // Half the extra work caps progress at 0.5 * 0.9 = 0.45, though the scene has had ample time
    // to load.
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    // No scene has been activated yet, which the world reports as -1.
    EXPECT_EQ(w.activeScene(), -1);
    bake = 1.0f;
    w.Step(1.0 / 60.0);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(w.activeScene(), 1);
}

TEST(SceneLoading, UnknownSceneLogsAndNeverCompletes) {
    Scenes s;
    World& w = s.world;
    // Capturing has to start before the load so that the error can be searched for afterwards.
    w.log().Capture();
    auto op = LoadSceneAsync(w, 7);
    w.Run(0.5);
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(w.log().Contains(LogLevel::Error, "Scene 7 is not in the scene list"));
    // The next load is not blocked by it.
    auto good = LoadSceneAsync(w, 1);
    w.Run(0.5);
    EXPECT_TRUE(good->isDone());
}

TEST(SceneLoading, QueuedLoadsRunOneAfterTheOther) {
    Scenes s;
    World& w = s.world;
    int zeroLoads = 0;
    w.sceneLoaded.push_back([&](int n) { zeroLoads += n == 0; });
    auto first = LoadSceneAsync(w, 1);
    auto second = LoadSceneAsync(w, 0);
    // Holding the second load shows that it advances to 0.9 once the first has finished, without
    // activating.
    second->allowSceneActivation = false;
    w.Run(0.5);
    EXPECT_TRUE(first->isDone());
    EXPECT_FALSE(second->isDone());
    EXPECT_FLOAT_EQ(second->progress(), 0.9f);
    second->allowSceneActivation = true;
    w.Step(1.0 / 60.0);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(zeroLoads, 1);
}
