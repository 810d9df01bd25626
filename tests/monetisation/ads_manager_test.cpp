// The ads manager through the real frame loop and the simulated SDK: the interstitial cycle,
// pauses, failed loads, banner retries, rewarded grants and the single live instance.
#include "monetisation/ads_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/ads_sdk.hpp"
#include "engine/ui/text.hpp"
#include "monetisation/timer_and_pause.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

// Drives an AdsManager frame by frame against the simulated SDK and reads the outcome from the
// manager's getters, the SDK's state and the log. MakeManager builds the manager, RunUntil steps
// frames until a condition holds, and CountLog counts events by their message. Each test gets a
// fresh world from the fixture. Two clocks matter: game time stops while timeScale is 0, and
// unscaled time is used to measure the quiet after a tap.
constexpr double kFrame = 1.0 / 60.0;

// The text sits on a child of the root and starts empty, so any words a test reads from it were
// put there by the manager.
engine::Template CountdownTemplate() {
    return engine::Template("Countdown", [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& root = w.CreateObject("Countdown");
        engine::GameObject& label = w.CreateObject("Label", &root.transform());
        label.AddComponent<engine::Text>("");
        return root;
    });
}

AdsManager& MakeManager(engine::World& world, bool withTemplate = true) {
    world.BeginBuild();
    engine::GameObject& object = world.CreateObject("Ads");
    AdsManager& ads = object.AddComponent<AdsManager>();
    // Assigned before EndBuild, because the manager has looked at this field by the time the build
    // ends: without a template its error is already in the log when this function returns.
    if (withTemplate) ads.countdownTemplate = CountdownTemplate();
    world.EndBuild();
    return ads;
}

// Steps frames until `done` holds; false if `limit` seconds pass first.
bool RunUntil(engine::World& world, const std::function<bool()>& done, double limit) {
    // The limit counts stepped frames, not game time, so it still runs out while timeScale is 0. A
    // limit of 1 is about 60 steps.
    for (double t = 0; t < limit; t += kFrame) {
        // Tested before stepping, so a condition that already holds costs no frame.
        if (done()) return true;
        world.Step(kFrame);
    }
    // Catches a condition that came true in the last step.
    return done();
}

int CountLog(engine::World& world, const std::string& text) {
    int n = 0;
    // Adds 1 for each entry whose whole text is equal; a message that merely contains the text
    // does not count.
    for (const auto& e : world.log().Entries()) n += e.text == text;
    return n;
}

class AdsManagerTest : public ::testing::Test {
  protected:
    TempWorld tw;
    engine::World& world = tw.world;
    // Fetched with the fixture, before any manager exists, so a test can change the SDK's settings
    // ahead of the first load. It is initialised through world, which in turn needs tw, so the
    // three members must stay in this order.
    engine::AdsSdk& sdk = world.Service<engine::AdsSdk>();
};

TEST_F(AdsManagerTest, InterstitialCycleCountsDownShowsAndStartsAgain) {
    AdsManager& ads = MakeManager(world);
    ASSERT_NE(ads.countdownInstance(), nullptr);
    EXPECT_FALSE(ads.countdownInstance()->activeSelf());
    EXPECT_TRUE(ads.countdownInstance()->transform().IsChildOf(ads.transform()));

    ASSERT_TRUE(RunUntil(
        world, [&] { return ads._isInterstitialReady; }, 10));
    EXPECT_TRUE(ads._isSdkInitialized);
    EXPECT_EQ(CountLog(world, "Interstitial loaded"), 1);

    // Nothing before a minute of game time.
    ASSERT_TRUE(RunUntil(
        world, [&] { return ads.isCountingDown(); }, 70));
    EXPECT_GE(world.time().time, 60.0);
    // RunUntil stops at the first frame that counts down, so the start may be late by less than
    // two frames.
    EXPECT_LT(world.time().time, 60.0 + 2 * kFrame);
    EXPECT_TRUE(ads.countdownInstance()->activeSelf());
    EXPECT_EQ(ads.countdownText()->text, "Ad in 3");
    // The timer is already full again when the countdown starts; it does not wait for the ad to
    // close.
    EXPECT_GT(ads.interstitialTimer(), 59.9f);

    // Starts with the label already on screen, and the loop adds a label only when it changes, so
    // three seconds of frames shrink to three entries.
    std::vector<std::string> shown{ads.countdownText()->text};
    double started = world.time().time;
    // The five-second bound ends the loop if the countdown never finishes.
    while (ads.isCountingDown() && world.time().time < started + 5) {
        world.Step(kFrame);
        // What the player sees: the overlay is hidden in the frame the count runs out.
        if (ads.countdownInstance()->activeSelf() && shown.back() != ads.countdownText()->text)
            shown.push_back(ads.countdownText()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ad in 3", "Ad in 2", "Ad in 1"}));
    EXPECT_NEAR(world.time().time - started, 3.0, 2 * kFrame);
    EXPECT_FALSE(ads.countdownInstance()->activeSelf());
    EXPECT_TRUE(sdk.interstitialShowing());

    ASSERT_TRUE(RunUntil(
        world, [&] { return CountLog(world, "Interstitial shown") == 1; }, 1));
    // The headless SDK closes the interstitial by itself after 5 s.
    ASSERT_TRUE(RunUntil(
        world, [&] { return CountLog(world, "Interstitial closed") == 1; }, 10));
    EXPECT_FALSE(ads._isInterstitialReady);
    // About 60 again, though the timer was last seen full before the three-second countdown: the
    // close has refilled it.
    EXPECT_GT(ads.interstitialTimer(), 59.9f);
    // A new one is asked for and arrives.
    ASSERT_TRUE(RunUntil(
        world, [&] { return ads._isInterstitialReady; }, 5));
    EXPECT_EQ(CountLog(world, "Interstitial loaded"), 2);
}

TEST_F(AdsManagerTest, NothingAdvancesWhilePaused) {
    AdsManager& ads = MakeManager(world);
    world.Run(30, kFrame);
    float timer = ads.interstitialTimer();
    world.time().timeScale = 0;
    world.Run(20, kFrame);
    // Exact equality is right here: a paused frame must not change the timer at all, not even by a
    // rounding error.
    EXPECT_EQ(ads.interstitialTimer(), timer);

    world.time().timeScale = 1;
    // Some 30 of the 60 seconds were used before the pause, so about 30 remain and 40 is enough.
    ASSERT_TRUE(RunUntil(
        world, [&] { return ads.isCountingDown(); }, 40));
    // Halfway through the three seconds 1.5 are left, which shows as 2 because the label rounds
    // up. That is far from a change of label, so a frame more or less does not matter.
    world.Run(1.5, kFrame);
    float left = ads.countdownTime();
    std::string text = ads.countdownText()->text;
    EXPECT_EQ(text, "Ad in 2");
    world.time().timeScale = 0;
    world.Run(10, kFrame);
    EXPECT_EQ(ads.countdownTime(), left);
    EXPECT_EQ(ads.countdownText()->text, text);
    EXPECT_TRUE(ads.countdownInstance()->activeSelf());
    EXPECT_FALSE(sdk.interstitialShowing());

    world.time().timeScale = 1;
    ASSERT_TRUE(RunUntil(
        world, [&] { return !ads.isCountingDown(); }, 3));
    // The ad shows in the very frame the countdown ends, as no tap came before it.
    EXPECT_TRUE(sdk.interstitialShowing());
}

TEST_F(AdsManagerTest, GameIsPausedWhileTheInterstitialIsOnScreen) {
    AdsManager& ads = MakeManager(world);
    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.interstitialShowing(); }, 70));
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_TRUE(ads.isPausedForInterstitial());
    double gameTime = world.time().time;
    float timer = ads.interstitialTimer();
    // The headless SDK closes it after 5 real seconds; game time stands still meanwhile.
    ASSERT_TRUE(RunUntil(
        world, [&] { return !sdk.interstitialShowing(); }, 10));
    // Up to and including the step in which the ad closed, game time has not moved.
    EXPECT_EQ(world.time().time, gameTime);
    // The next step is the one that sees the game running again, so the scale and the clock are
    // checked after it.
    world.Step(kFrame);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_FALSE(ads.isPausedForInterstitial());
    EXPECT_GT(world.time().time, gameTime);
    // The next one is a full interval of game time after the close, not counted under the ad.
    EXPECT_NEAR(ads.interstitialTimer(), AdsManager::kInterstitialInterval, 2 * kFrame);
    EXPECT_GT(ads.interstitialTimer(), timer - 1);
}

TEST_F(AdsManagerTest, TimeScaleChangedUnderTheInterstitialIsKeptWhenItCloses) {
    AdsManager& ads = MakeManager(world);
    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.interstitialShowing(); }, 70));
    // The player's own slow motion or pause, set while the ad shows, is theirs to undo.
    world.time().timeScale = 0.5f;
    ASSERT_TRUE(RunUntil(
        world, [&] { return !sdk.interstitialShowing(); }, 10));
    world.Step(kFrame);
    // The manager's own pause is over even though the scale stays at 0.5: it gives back 1 only if
    // the scale is not one that somebody else has set meanwhile.
    EXPECT_FALSE(ads.isPausedForInterstitial());
    EXPECT_EQ(world.time().timeScale, 0.5f);
}

TEST_F(AdsManagerTest, TabDoesNotOpenThePauseMenuUnderTheInterstitial) {
    MakeManager(world);
    engine::GameObject& panel = world.CreateObject("PanelMenu");
    // Hidden at the start, so the panel can only become active through Tab.
    panel.SetActive(false);
    auto& pause = world.CreateObject("Pause").AddComponent<TimerAndPause>();
    pause.panelMenu = panel;
    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.interstitialShowing(); }, 70));
    world.Service<engine::Input>().TapKey(engine::Key::Tab);
    world.Step(kFrame);
    EXPECT_FALSE(panel.activeSelf());
    // Afterwards Tab pauses as before.
    ASSERT_TRUE(RunUntil(
        world, [&] { return !sdk.interstitialShowing(); }, 10));
    // Lets the manager end its pause before Tab is pressed again. The check for 1 that follows
    // makes sure the 0 at the end comes from the pause menu and not from the ad.
    world.Step(kFrame);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    world.Service<engine::Input>().TapKey(engine::Key::Tab);
    world.Step(kFrame);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(world.time().timeScale, 0.0f);
}

TEST_F(AdsManagerTest, DueInterstitialWaitsForAQuietSecondAfterTheLastTap) {
    AdsManager& ads = MakeManager(world);
    engine::Input& input = world.Service<engine::Input>();
    ASSERT_TRUE(RunUntil(
        world, [&] { return ads.isCountingDown(); }, 70));
    double countdownStart = world.time().time;
    // A tap every 0.4 s through the countdown and two seconds beyond it.
    double lastRelease = 0;
    // Taps repeat every 24 frames, which is 0.4 s: the finger is down for frames 0 to 5 and lifts
    // at frame 6, so the gaps of 0.3 s never add up to a quiet second.
    int frame = 0;
    // Five seconds are about 300 frames. The last press falls on frame 288 and its release on 294,
    // so the loop ends with the finger up and the quiet time already running.
    while (world.time().time < countdownStart + 5) {
        if (frame % 24 == 0) input.SetTouch(1, {200, 200});
        if (frame % 24 == 6) {
            input.EndTouch(1);
            // Read before the step that delivers the release, so the quiet time measured below can
            // come out slightly long. The upper bound leaves four frames for this.
            lastRelease = world.time().unscaledTime;
        }
        world.Step(kFrame);
        ++frame;
        ASSERT_FALSE(sdk.interstitialShowing()) << "at " << world.time().time - countdownStart;
    }
    EXPECT_FALSE(ads.isCountingDown());
    // The countdown is over and its overlay hidden, but the ad is still owed; this state lasts
    // until the taps stop.
    EXPECT_TRUE(ads.isShowPending());
    EXPECT_FALSE(ads.countdownInstance()->activeSelf());

    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.interstitialShowing(); }, 3));
    double quiet = world.time().unscaledTime - lastRelease;
    EXPECT_GE(quiet, AdsManager::kQuietAfterTap);
    EXPECT_LT(quiet, AdsManager::kQuietAfterTap + 4 * kFrame);
    EXPECT_FALSE(ads.isShowPending());
}

TEST_F(AdsManagerTest, FailedLoadResetsTheTimerEvenAfterItRanDown) {
    // The first interstitial load only ends after the timer has run down.
    sdk.settings.loadDelay = 80;
    // Makes every load fail, so the long delay ends in a failure and not in an ad.
    sdk.settings.failureRate = 1;
    AdsManager& ads = MakeManager(world);
    // At 70 s the 60 s timer has run out while the load is still under way. No countdown starts,
    // because there is no ad to show.
    world.Run(70, kFrame);
    EXPECT_LE(ads.interstitialTimer(), 0.0f);
    EXPECT_FALSE(ads.isCountingDown());

    // The SDK is initialised at about 0.5 s, so the failure is due near 80.5 s, within 15 s of
    // here.
    ASSERT_TRUE(RunUntil(
        world, [&] { return CountLog(world, "Interstitial failed to load") == 1; }, 15));
    EXPECT_FALSE(ads._isInterstitialReady);
    EXPECT_GT(ads.interstitialTimer(), 59.9f);
    EXPECT_FALSE(ads.isCountingDown());
}

TEST_F(AdsManagerTest, RewardedVideoIsGrantedBeforeTheCallReturns) {
    AdsManager& ads = MakeManager(world);
    // Before the SDK has even been initialised.
    ASSERT_FALSE(ads._isSdkInitialized);
    // Collects every call, so a callback run twice would show up as well as one that never ran.
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
    // No frame is stepped in between, so the callback has to run inside ShowRewardedVideo itself.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(sdk.rewardedVideoShowing());
    ads.ShowRewardedVideo(nullptr);  // no callback: nothing to call, nothing breaks
}

TEST_F(AdsManagerTest, FailedBannerIsAskedForAgainEveryTenSecondsWhileWanted) {
    // Only the manager's own retries ask again.
    sdk.SetAutoCache(engine::AdKind::Banner, false);
    sdk.settings.failureRate = 1;
    AdsManager& ads = MakeManager(world);
    // Initialised at 0.5 s, fails at 2.5, asked again at 12.5, fails at 14.5, 26.5, 38.5.
    world.Run(2.4, kFrame);
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 0);
    // Moves from 2.4 s to 2.6 s, just across the expected failure at 2.5 s. The later short run
    // does the same around 14.5 s.
    world.Run(0.2, kFrame);
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 1);
    EXPECT_TRUE(ads.shouldShowBanner());
    world.Run(11.8, kFrame);  // 14.4
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 1);
    world.Run(0.2, kFrame);
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 2);
    // One round takes 12 s, 10 of waiting and 2 of loading, so 24 s bring exactly two more
    // failures.
    world.Run(24, kFrame);  // 38.6
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 4);
    EXPECT_FALSE(sdk.bannerVisible());

    sdk.settings.failureRate = 0;
    // After the failure at 38.5 s the next request goes out at 48.5 and loads by 50.5. That is
    // about 11.9 s from here, so 13 s cover it.
    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.bannerVisible(); }, 13));
    EXPECT_EQ(CountLog(world, "Banner loaded"), 1);
    // Once the banner is up it is no longer wanted, which is what stops the retries.
    EXPECT_FALSE(ads.shouldShowBanner());
    EXPECT_EQ(sdk.bannerPosition(), engine::BannerPosition::Top);
    EXPECT_EQ(sdk.bannerPlacement(), "default");
    world.Run(30, kFrame);
    EXPECT_EQ(CountLog(world, "Banner failed to load"), 4);
}

TEST_F(AdsManagerTest, BannerHideAndDestroyWaitForInitialisation) {
    AdsManager& ads = MakeManager(world);
    // A visible banner shows that the SDK is initialised and the banner loaded, so the calls below
    // act at once.
    ASSERT_TRUE(RunUntil(
        world, [&] { return sdk.bannerVisible(); }, 5));
    ads.HideBanner();
    EXPECT_FALSE(sdk.bannerVisible());
    // Works without a new load or even a frame, because hiding keeps the loaded banner.
    // DestroyBanner below drops it.
    ads.ShowBannerTop();
    EXPECT_TRUE(sdk.bannerVisible());
    ads.DestroyBanner();
    EXPECT_FALSE(sdk.IsLoaded(engine::AdKind::Banner));
}

TEST_F(AdsManagerTest, SecondManagerRemovesItselfAndLeavesTheFirstWorking) {
    AdsManager& first = MakeManager(world);
    // Held in a Ref because it can be tested after its target is gone. It is false at once, so the
    // second manager has removed itself by the end of its own build, before any frame ran.
    engine::Ref<AdsManager> second(MakeManager(world));
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance(world), &first);
    world.Step(kFrame);
    ASSERT_TRUE(RunUntil(
        world, [&] { return first._isInterstitialReady; }, 5));
    // One subscriber: each event is logged once.
    EXPECT_EQ(CountLog(world, "Interstitial loaded"), 1);

    // Another World has its own manager.
    TempWorld other;
    // The single instance is kept per World: the manager in the first world does not count here.
    EXPECT_EQ(AdsManager::Instance(other.world), nullptr);
    AdsManager& third = MakeManager(other.world);
    EXPECT_EQ(AdsManager::Instance(other.world), &third);
    EXPECT_EQ(AdsManager::Instance(world), &first);
}

TEST_F(AdsManagerTest, OverlaySurvivesSceneLoads) {
    world.RegisterScene(1, "Main", [](engine::World& w) { w.CreateObject("Level"); });
    AdsManager& ads = MakeManager(world);
    // A Ref notices if the scene load destroys the overlay, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> overlay(ads.countdownInstance());
    world.LoadScene(1);
    world.Step(kFrame);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(AdsManager::Instance(world), &ads);
    // Still a child of the manager, so the two survive the load together.
    EXPECT_EQ(overlay->transform().parent(), &ads.transform());
}

TEST_F(AdsManagerTest, WithoutCountdownTemplateInterstitialsNeverAppear) {
    AdsManager& ads = MakeManager(world, /*withTemplate=*/false);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "AdsManager: the countdown template is not assigned"));
    world.Run(61, kFrame);
    EXPECT_TRUE(ads._isInterstitialReady);
    EXPECT_FALSE(ads.isCountingDown());
    // A timer simply left to run would stand near -1 after 61 s. A value above 58 shows it is kept
    // up even though no countdown can start.
    EXPECT_GT(ads.interstitialTimer(), 58.0f);
    // Reaches 131 s in all, past a second full interval, so a late start would be seen too.
    world.Run(70, kFrame);
    EXPECT_FALSE(sdk.interstitialShowing());
    EXPECT_EQ(CountLog(world, "Interstitial shown"), 0);
    // Banners and rewarded requests are unaffected.
    EXPECT_TRUE(sdk.bannerVisible());
    bool granted = false;
    ads.ShowRewardedVideo([&](bool ok) { granted = ok; });
    EXPECT_TRUE(granted);
}

TEST_F(AdsManagerTest, StartConfiguresTheSdk) {
    MakeManager(world);
    // One frame is enough for the manager to pass its settings to the SDK.
    world.Step(kFrame);
    EXPECT_TRUE(sdk.muteVideosWhenCallsMuted());
    EXPECT_FALSE(sdk.smartBanners());
    EXPECT_TRUE(sdk.autoCache(engine::AdKind::RewardedVideo));
}

}  // namespace
}  // namespace game
