/*
 * Runs the ad service inside a World stepped in 0.1 s frames and checks which events it raises, in
 * what order and when. An Sdk bundle sets known delays and a failure rate, and its Recorder
 * subscribes before Initialize is called, so the init event is caught too. A typical test
 * initialises, runs past the init and load delays, then shows, closes or caches an ad. State flags
 * are read straight after a call, but events reach the Recorder only once a frame has run.
 */
#include "engine/platform/ads_sdk.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/world.hpp"

using namespace engine;

namespace {

WorldSettings Seeded(uint64_t seed) {
    WorldSettings settings;
    settings.seed = seed;
    return settings;
}

const std::string kKey = "a1f04d92e6b35c7180d4f29a63e15b0c7d28f46a91c3e05b";
constexpr AdKind kAll = AdKind::Interstitial | AdKind::Banner | AdKind::RewardedVideo;

// Records every event with the frame it came in.
struct Recorder {
    // Entry i of events came in frame frames[i]. Tests that clear events alone give up that
    // pairing for what follows.
    std::vector<std::string> events;
    std::vector<long> frames;
    // The handlers hold this and the World by reference, so a Recorder must stay where it was
    // built for as long as events can arrive.
    explicit Recorder(World& world) {
        AdsSdk& sdk = world.Service<AdsSdk>();
        // Returns a handler for events without arguments. The name is copied into it, because the
        // handler outlives this call.
        auto note = [this, &world](std::string name) {
            return [this, &world, name] {
                events.push_back(name);
                frames.push_back(world.time().frameCount);
            };
        };
        // Events that carry arguments need a wrapper, which drops them and calls the handler that
        // note builds.
        sdk.initializationFinished.Subscribe(
            [note](const std::vector<std::string>&) { note("init")(); });
        sdk.interstitialLoaded.Subscribe(note("interstitial loaded"));
        sdk.interstitialFailedToLoad.Subscribe(note("interstitial failed"));
        sdk.interstitialShown.Subscribe(note("interstitial shown"));
        sdk.interstitialClosed.Subscribe(note("interstitial closed"));
        sdk.bannerLoaded.Subscribe(note("banner loaded"));
        sdk.bannerFailedToLoad.Subscribe(note("banner failed"));
        sdk.bannerShown.Subscribe(note("banner shown"));
        sdk.rewardedVideoLoaded.Subscribe(note("rewarded loaded"));
        sdk.rewardedVideoFailedToLoad.Subscribe(note("rewarded failed"));
        sdk.rewardedVideoShown.Subscribe(note("rewarded shown"));
        sdk.rewardedVideoFinished.Subscribe(
            [note](double, const std::string&) { note("rewarded finished")(); });
        sdk.rewardedVideoClosed.Subscribe([note](bool) { note("rewarded closed")(); });
    }
    // A name that was never recorded counts 0, so a misspelt one would pass a check for 0.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

struct Sdk {
    // Must be declared first: sdk and rec are both initialised from it.
    World world{Seeded(7)};
    AdsSdk& sdk = world.Service<AdsSdk>();
    Recorder rec{world};
    // With these defaults init comes at 0.5 s and the automatic loads at 1.5 s, which is why many
    // tests run 2.0 s before showing anything.
    Sdk(double loadDelay = 1.0, float failureRate = 0.0f) {
        sdk.settings.initDelay = 0.5;
        sdk.settings.loadDelay = loadDelay;
        sdk.settings.failureRate = failureRate;
    }
};

}  // namespace

TEST(AdsSdk, InitialisesThenLoadsEveryAutoCachedKindInOrderDuringFrames) {
    Sdk s;
    s.sdk.Initialize(kKey, kAll);
    EXPECT_FALSE(s.sdk.isInitialized());
    // Four frames, still short of the 0.5 s init delay.
    s.world.Run(0.4, 0.1);
    EXPECT_TRUE(s.rec.events.empty());
    s.world.Run(0.2, 0.1);
    EXPECT_TRUE(s.sdk.isInitialized());
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"init"}));
    EXPECT_FALSE(s.sdk.IsLoaded(AdKind::Interstitial));
    // Now at 1.6 s, just past the loads due at 0.5 + 1.0 s.
    s.world.Run(1.0, 0.1);
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"init", "interstitial loaded",
                                                      "banner loaded", "rewarded loaded"}));
    EXPECT_TRUE(s.sdk.IsLoaded(AdKind::Interstitial));
    EXPECT_TRUE(s.sdk.IsLoaded(AdKind::Banner));
    // One second after the init event, to the frame.
    EXPECT_EQ(s.rec.frames[1] - s.rec.frames[0], 10);
}

TEST(AdsSdk, NothingBeforeInitialisationAndOnlyTheKindsAskedFor) {
    Sdk s;
    // A request before Initialize is dropped, not queued: no load comes from it now, nor after the
    // later Initialize.
    s.sdk.Cache(AdKind::Interstitial);
    EXPECT_FALSE(s.sdk.ShowInterstitial());
    EXPECT_FALSE(s.sdk.ShowBanner(BannerPosition::Top, "default"));
    s.world.Run(2.0, 0.1);
    EXPECT_TRUE(s.rec.events.empty());

    // Auto-caching stays on for the rewarded video alone, so that is the one load that starts by
    // itself.
    s.sdk.SetAutoCache(AdKind::Interstitial | AdKind::Banner, false);
    s.sdk.Initialize(kKey, AdKind::Interstitial | AdKind::RewardedVideo);
    s.world.Run(3.0, 0.1);
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"init", "rewarded loaded"}));
    s.sdk.Cache(AdKind::Banner);  // not initialised for banners
    s.sdk.Cache(AdKind::Interstitial);
    s.sdk.Cache(AdKind::Interstitial);  // already loading
    s.world.Run(2.0, 0.1);
    EXPECT_EQ(s.rec.Count("interstitial loaded"), 1);
    EXPECT_EQ(s.rec.Count("banner loaded"), 0);
}

TEST(AdsSdk, FailuresFollowTheRateAndAutoCacheRetries) {
    // A rate of 1 makes every load fail.
    Sdk s(1.0, 1.0f);
    s.sdk.settings.autoCacheRetryDelay = 10.0;
    s.sdk.SetAutoCache(AdKind::Interstitial | AdKind::Banner, false);
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(2.0, 0.1);
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"init", "rewarded failed"}));
    // Asked for at 2.0 s, so it fails near 3.0 s, inside the run to 3.5 s.
    s.sdk.Cache(AdKind::Banner);
    s.world.Run(1.5, 0.1);
    EXPECT_EQ(s.rec.Count("banner failed"), 1);
    EXPECT_FALSE(s.sdk.IsLoaded(AdKind::Banner));
    // The rewarded video retries by itself, 10 s after each failure plus the load: fails at
    // 1.5, 12.5 and 23.5 s.
    s.world.Run(21.0, 0.1);
    // The clock is at 2.0 + 1.5 + 21.0 = 24.5 s; a fourth failure would come at 34.5 s. The banner
    // has no auto-cache and stays at one.
    EXPECT_EQ(s.rec.Count("rewarded failed"), 3);
    EXPECT_EQ(s.rec.Count("banner failed"), 1);
}

TEST(AdsSdk, PartialFailureRateIsSeededByTheWorld) {
    auto run = [](uint64_t seed) {
        // A fresh World for each run, so only the seed can make two outcomes differ.
        World world{Seeded(seed)};
        AdsSdk& sdk = world.Service<AdsSdk>();
        sdk.settings.failureRate = 0.3f;
        sdk.settings.loadDelay = 0.1;
        sdk.settings.initDelay = 0.0;
        sdk.SetAutoCache(kAll, false);
        std::string outcome;
        sdk.bannerLoaded.Subscribe([&] { outcome += 'L'; });
        sdk.bannerFailedToLoad.Subscribe([&] { outcome += 'F'; });
        sdk.Initialize(kKey, AdKind::Banner);
        world.Step(0.1);
        for (int i = 0; i < 200; ++i) {
            // A banner that did load has to go first, or Cache would have nothing to load. Each
            // round then adds one letter, since the load delay is a single step.
            sdk.DestroyBanner();
            sdk.Cache(AdKind::Banner);
            world.Step(0.1);
        }
        return outcome;
    };
    std::string a = run(11);
    EXPECT_EQ(a, run(11));
    EXPECT_NE(a, run(12));
    ASSERT_EQ(a.size(), 200u);
    // 200 loads at 0.3 give 60 failures on average with a deviation of about 6.5, so the bounds
    // lie almost four deviations away on either side.
    auto fails = std::count(a.begin(), a.end(), 'F');
    EXPECT_GT(fails, 35);
    EXPECT_LT(fails, 85);
}

TEST(AdsSdk, InterstitialShowsClosesAndCachesAgain) {
    Sdk s;
    // A negative value turns closing by itself off.
    s.sdk.settings.interstitialAutoClose = -1;
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(2.0, 0.1);
    ASSERT_TRUE(s.sdk.IsLoaded(AdKind::Interstitial));
    s.rec.events.clear();

    EXPECT_TRUE(s.sdk.ShowInterstitial());
    EXPECT_TRUE(s.sdk.interstitialShowing());
    // Showing uses up the loaded ad at once, before any event is delivered.
    EXPECT_FALSE(s.sdk.IsLoaded(AdKind::Interstitial));
    EXPECT_FALSE(s.sdk.ShowInterstitial());
    EXPECT_TRUE(s.rec.events.empty());  // events wait for the frame
    s.world.Step(0.1);
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"interstitial shown"}));
    s.world.Run(30.0, 0.1);
    EXPECT_TRUE(s.sdk.interstitialShowing());  // windowed: stays until closed

    s.sdk.Close();
    EXPECT_FALSE(s.sdk.interstitialShowing());
    // Closing starts the next automatic load, which needs 1 s of these 1.5.
    s.world.Run(1.5, 0.1);
    EXPECT_EQ(s.rec.events, (std::vector<std::string>{"interstitial shown", "interstitial closed",
                                                      "interstitial loaded"}));
}

TEST(AdsSdk, HeadlessInterstitialClosesByItselfAndPauseDoesNotStopTheSdk) {
    Sdk s;
    EXPECT_GE(s.sdk.settings.interstitialAutoClose, 0.0);  // a headless World
    s.sdk.settings.interstitialAutoClose = 3.0;
    s.world.time().timeScale = 0;  // real time drives it
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(2.0, 0.1);
    ASSERT_TRUE(s.sdk.ShowInterstitial());
    // Just under the 3.0 s limit; the next run takes it to 3.1 s.
    s.world.Run(2.9, 0.1);
    EXPECT_TRUE(s.sdk.interstitialShowing());
    s.world.Run(0.2, 0.1);
    EXPECT_FALSE(s.sdk.interstitialShowing());
    EXPECT_EQ(s.rec.Count("interstitial closed"), 1);
}

TEST(AdsSdk, BannerAtTheTopWithItsPlacementHideAndDestroy) {
    Sdk s;
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(2.0, 0.1);
    EXPECT_TRUE(s.sdk.ShowBanner(BannerPosition::Top, "default"));
    EXPECT_TRUE(s.sdk.bannerVisible());
    EXPECT_EQ(s.sdk.bannerPosition(), BannerPosition::Top);
    EXPECT_EQ(s.sdk.bannerPlacement(), "default");
    // Repeating the call for a visible banner succeeds but raises no second shown event.
    EXPECT_TRUE(s.sdk.ShowBanner(BannerPosition::Top, "default"));
    s.world.Step(0.1);
    EXPECT_EQ(s.rec.Count("banner shown"), 1);

    // Hiding keeps the banner loaded, while destroying drops it, so that it must be cached again
    // before it can be shown.
    s.sdk.HideBanner();
    EXPECT_FALSE(s.sdk.bannerVisible());
    EXPECT_TRUE(s.sdk.IsLoaded(AdKind::Banner));
    s.sdk.DestroyBanner();
    EXPECT_FALSE(s.sdk.IsLoaded(AdKind::Banner));
    EXPECT_FALSE(s.sdk.ShowBanner(BannerPosition::Top, "default"));
    s.sdk.Cache(AdKind::Banner);
    s.world.Run(1.5, 0.1);
    EXPECT_TRUE(s.sdk.ShowBanner(BannerPosition::Top, "default"));
}

TEST(AdsSdk, RewardedVideoShownFinishedClosed) {
    Sdk s;
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(2.0, 0.1);
    s.rec.events.clear();
    ASSERT_TRUE(s.sdk.ShowRewardedVideo());
    EXPECT_TRUE(s.sdk.rewardedVideoShowing());
    // Closed before any frame has run: the three events still arrive, in order, in the next step.
    s.sdk.Close();
    s.world.Step(0.1);
    EXPECT_EQ(s.rec.events,
              (std::vector<std::string>{"rewarded shown", "rewarded finished", "rewarded closed"}));
}

TEST(AdsSdk, HandlersMayUnsubscribeAndAskAgainWhileEventsAreDelivered) {
    Sdk s(0.0, 1.0f);
    s.sdk.SetAutoCache(kAll, false);
    int failures = 0;
    int token = 0;
    // The handler captures token by reference because its value is known only once Subscribe has
    // returned.
    token = s.sdk.bannerFailedToLoad.Subscribe([&] {
        ++failures;
        s.sdk.Cache(AdKind::Banner);  // waits for the next frame, not an endless loop
        // The request above has already been made for the third time, so a fourth failure follows,
        // but nobody hears it.
        if (failures == 3) s.sdk.bannerFailedToLoad.Unsubscribe(token);
    });
    s.sdk.Initialize(kKey, kAll);
    s.world.Run(0.6, 0.1);
    s.sdk.Cache(AdKind::Banner);
    s.world.Run(1.0, 0.1);
    EXPECT_EQ(failures, 3);
}

TEST(AdsSdk, NeverLogsTheApplicationKey) {
    for (const std::string& key : {kKey, std::string("NOT-A-KEY-but-secret-1234")}) {
        Sdk s;
        s.world.log().Capture();
        s.sdk.Initialize(key, kAll);
        // Called twice so that whatever a repeated call logs is searched as well.
        s.sdk.Initialize(key, kAll);
        s.world.Run(3.0, 0.1);
        for (const auto& e : s.world.log().Entries())
            EXPECT_EQ(e.text.find(key), std::string::npos) << e.text;
    }
    Sdk empty;
    empty.world.log().Capture();
    std::vector<std::string> errors;
    empty.sdk.initializationFinished.Subscribe(
        [&](const std::vector<std::string>& e) { errors = e; });
    empty.sdk.Initialize("", kAll);
    empty.world.Run(1.0, 0.1);
    // The finished event also comes when the start fails, with the reasons in its list, so hearing
    // it does not mean the SDK is ready.
    EXPECT_FALSE(empty.sdk.isInitialized());
    EXPECT_EQ(errors.size(), 1u);
}
