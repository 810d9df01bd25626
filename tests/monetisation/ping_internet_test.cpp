// The connectivity watch on scripted reachability: the first check at start, the 50-second
// real-time interval that runs on while paused, the panel and the pause on going offline, and
// the retry button.
#include "monetisation/ping_internet.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/reachability.hpp"
#include "engine/ui/button.hpp"
#include "monetisation/timer_and_pause.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class PingInternetTest : public ::testing::Test {
  protected:
    // Builds the watch with the network as `online`; nothing runs until the first frame.
    void Build(bool online, bool withPause = true, bool withRetry = true) {
        network = online;
        world.Service<engine::Reachability>().SetSource([this] {
            checks.push_back(world.time().unscaledTime);
            return network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                           : engine::NetworkReachability::NotReachable;
        });
        world.BeginBuild();
        panel.SetActive(false);
        menu.SetActive(false);
        pause = &world.CreateObject("Pause").AddComponent<TimerAndPause>();
        pause->panelMenu = menu;
        retry = &world.CreateObject("Retry").AddComponent<engine::Button>();
        watch = &world.CreateObject("Ping").AddComponent<PingInternet>();
        watch->panelStopInternet = panel;
        if (withPause) watch->TimerAndPause = *pause;
        if (withRetry) watch->retryButton = *retry;
        world.EndBuild();
    }
    bool Paused() const { return world.time().timeScale == 0 && menu.activeSelf(); }

    TempWorld tw;
    engine::World& world = tw.world;
    engine::GameObject& panel = world.CreateObject("PanelStopInternet");
    engine::GameObject& menu = world.CreateObject("PanelMenu");
    TimerAndPause* pause = nullptr;
    engine::Button* retry = nullptr;
    PingInternet* watch = nullptr;
    bool network = true;
    std::vector<double> checks;  // unscaled time of every reachability query
};

TEST_F(PingInternetTest, StartingOfflineShowsThePanelAndPausesAtStartUp) {
    Build(/*online=*/false);
    world.Step(kFrame);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(watch->internetConnected());
}

TEST_F(PingInternetTest, ChecksEveryFiftyRealSecondsWhilePlayingAndWhilePaused) {
    Build(/*online=*/true);
    world.Run(120);
    pause->OpenPanel();
    world.Run(120);
    ASSERT_EQ(checks.size(), 5u);  // 0, 50, 100, 150, 200
    for (size_t i = 1; i < checks.size(); ++i)
        EXPECT_NEAR(checks[i] - checks[i - 1], 50.0, 1.5 * kFrame) << i;
    EXPECT_FALSE(panel.activeSelf());
    // Paused for the last two checks: game time stood still meanwhile.
    EXPECT_NEAR(world.time().time, 120.0, 2 * kFrame);
}

TEST_F(PingInternetTest, GoingOfflineIsSeenAtTheNextCheckAndOnlyOnce) {
    Build(/*online=*/true);
    world.Run(10);
    network = false;
    world.Run(39);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(Paused());
    world.Run(2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(Paused());

    // Staying offline does not reopen a menu the player closed.
    pause->ClosePanelMenu();
    world.Run(150);
    EXPECT_GE(checks.size(), 4u);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(Paused());
}

TEST_F(PingInternetTest, BackOnlineHidesThePanelButLeavesTheGamePaused) {
    Build(/*online=*/false);
    world.Step(kFrame);
    network = true;
    world.Run(49);
    EXPECT_TRUE(panel.activeSelf());
    world.Run(2);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(Paused());
}

TEST_F(PingInternetTest, RetryButtonChecksAtOnce) {
    Build(/*online=*/false);
    world.Step(kFrame);
    network = true;
    retry->Click();
    EXPECT_EQ(checks.size(), 2u);
    ASSERT_TRUE(watch->Invoke("CheckInternetInstantly"));
    EXPECT_EQ(checks.size(), 3u);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(Paused());
    // Offline again by the next tap: the menu opens once more on the new change.
    pause->ClosePanelMenu();
    network = false;
    retry->Click();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(Paused());
}

TEST_F(PingInternetTest, WithoutThePauseMenuOfflineOnlyShowsThePanel) {
    Build(/*online=*/false, /*withPause=*/false, /*withRetry=*/false);
    world.Step(kFrame);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(retry->onClick.empty());
}

TEST_F(PingInternetTest, DisablingStopsTheChecksForGoodAndUnregistersTheRetry) {
    Build(/*online=*/true);
    retry->onClick.push_back([] {});  // another listener of the scene's stays
    world.Run(1);
    ASSERT_EQ(retry->onClick.size(), 2u);
    watch->SetEnabled(false);
    EXPECT_EQ(retry->onClick.size(), 1u);
    watch->SetEnabled(true);
    world.Run(200);
    retry->Click();
    EXPECT_EQ(checks.size(), 1u);
}

TEST_F(PingInternetTest, DestroyedWatchLeavesNoListenerBehind) {
    Build(/*online=*/true);
    world.Step(kFrame);
    world.Destroy(watch->gameObject());
    world.Step(kFrame);
    EXPECT_TRUE(retry->onClick.empty());
}

TEST(PingInternet, AMissingPanelIsLoggedAndOfflineStillPauses) {
    TempWorld tw;
    engine::World& world = tw.world;
    world.Service<engine::Reachability>().Force(false);
    world.BeginBuild();
    TimerAndPause& pause = world.CreateObject("Pause").AddComponent<TimerAndPause>();
    PingInternet& watch = world.CreateObject("Ping").AddComponent<PingInternet>();
    watch.TimerAndPause = pause;
    world.EndBuild();
    world.Step(kFrame);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "PingInternet: panelStopInternet is not assigned on 'Ping'"));
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

}  // namespace
}  // namespace game
