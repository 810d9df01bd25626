// The ads manager's lifecycle, SDK events, banner retries and the interstitial countdown.
#include "monetisation/ads_manager.hpp"

#include <cmath>

#include "engine/core/numbers.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/ads_sdk.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "monetisation/ads_app_key.hpp"

namespace game {
namespace {

// Who the live manager of a World is. Held in the World, so two Worlds never share one.
struct AdsManagerSlot {
    explicit AdsManagerSlot(engine::World&) {}
    // Reads empty once the manager is gone, so Instance then gives null and a later manager can
    // take the slot.
    engine::Ref<AdsManager> live;
};

template <class... Args>
std::function<void()> Subscribe(engine::AdEvent<Args...>& event,
                                typename engine::AdEvent<Args...>::Handler handler) {
    // The returned closure keeps a reference to the event and the token of this one handler, so it
    // must run while the event still exists.
    int token = event.Subscribe(std::move(handler));
    return [&event, token] { event.Unsubscribe(token); };
}

// The text is captured as a pointer, not copied, so callers must pass a string that outlives the
// subscription, such as a literal.
std::function<void()> Log(engine::World& world, engine::AdEvent<>& event, const char* text) {
    return Subscribe(event, [&world, text] { world.log().Info(text); });
}

}  // namespace

AdsManager* AdsManager::Instance(engine::World& world) {
    auto* slot = world.FindService<AdsManagerSlot>();
    return slot ? slot->live.get() : nullptr;
}

engine::AdsSdk& AdsManager::Sdk() {
    return world().Service<engine::AdsSdk>();
}

void AdsManager::Awake() {
    auto& slot = world().Service<AdsManagerSlot>();
    // A second manager leaves before isInstance_ is set, and that flag keeps its Start, OnEnable
    // and OnDestroy from touching the SDK.
    if (slot.live && slot.live.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    slot.live = this;
    isInstance_ = true;
    world().DontDestroyOnLoad(gameObject());
    CreateCountdownCanvas();
    // The notification list has no removal; the Ref makes the entry inert once this is gone.
    engine::Ref<AdsManager> self(this);
    world().sceneLoaded.push_back([self](int) {
        if (AdsManager* m = self.get(); m && m->isInstance_) m->OnSceneLoaded();
    });
}

void AdsManager::CreateCountdownCanvas() {
    // Without a template the manager still runs, banners included, but StartCountdown finds no
    // overlay and so no interstitial falls due.
    if (!countdownTemplate) {
        world().log().Error("AdsManager: the countdown template is not assigned");
        return;
    }
    engine::GameObject& overlay = world().Instantiate(countdownTemplate, &transform());
    world().DontDestroyOnLoad(overlay);
    _countdownInstance = overlay;
    _countdownText = overlay.GetComponentInChildren<engine::Text>(true);
    overlay.SetActive(false);
}

void AdsManager::OnSceneLoaded() {
    engine::GameObject* overlay = _countdownInstance.get();
    if (!overlay) return;
    overlay->transform().SetParent(nullptr);
    world().DontDestroyOnLoad(*overlay);
    overlay->transform().SetParent(&transform());
}

// The initialisation handler is removed here and not in OnDisable, so a manager disabled while the
// SDK starts up still hears the result.
void AdsManager::OnDestroy() {
    if (!isInstance_) return;
    isInstance_ = false;
    if (unsubscribeInit_) unsubscribeInit_();
    unsubscribeInit_ = nullptr;
}

void AdsManager::Start() {
    if (!isInstance_) return;
    engine::AdsSdk& sdk = Sdk();
    sdk.MuteVideosWhenCallsMuted(true);
    sdk.SetSmartBanners(false);
    sdk.SetAutoCache(engine::AdKind::RewardedVideo, true);
    // Subscribed before Initialize is called, so a result raised during that call is not missed.
    unsubscribeInit_ = Subscribe(
        sdk.initializationFinished,
        [this](const std::vector<std::string>& errors) { OnInitializationFinished(errors); });
    // The configured key serves as the fallback, and the field then holds the key really used.
    appKey = ResolveAdsAppKey(world(), appKey);
    sdk.Initialize(appKey, engine::AdKind::Interstitial | engine::AdKind::Banner |
                               engine::AdKind::RewardedVideo);
}

// Errors are only logged: the SDK counts as initialised either way, and the first banner is
// requested.
void AdsManager::OnInitializationFinished(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) world().log().Warning("Ads SDK initialisation: " + e);
    _isSdkInitialized = true;
    ShowBannerTop();
}

void AdsManager::OnEnable() {
    // A filled list means the handlers are already attached; without this test a repeated call
    // would attach them twice. Awake has to come first, since it sets isInstance_.
    if (!isInstance_ || !unsubscribe_.empty()) return;
    engine::AdsSdk& sdk = Sdk();
    engine::World& w = world();
    unsubscribe_ = {
        Subscribe(sdk.bannerLoaded, [this] { OnBannerLoaded(); }),
        Subscribe(sdk.bannerFailedToLoad, [this] { OnBannerFailed(); }),
        Subscribe(sdk.interstitialLoaded, [this] { OnInterstitialLoaded(); }),
        Subscribe(sdk.interstitialFailedToLoad, [this] { OnInterstitialFailed(); }),
        Subscribe(sdk.interstitialShown, [this] { OnInterstitialShown(); }),
        Subscribe(sdk.interstitialClosed, [this] { OnInterstitialClosed(); }),
        Log(w, sdk.rewardedVideoLoaded, "Rewarded video loaded"),
        Log(w, sdk.rewardedVideoFailedToLoad, "Rewarded video failed to load"),
        Log(w, sdk.rewardedVideoShown, "Rewarded video shown"),
        Log(w, sdk.rewardedVideoShowFailed, "Rewarded video show failed"),
        Subscribe(sdk.rewardedVideoClosed, [&w](bool) { w.log().Info("Rewarded video closed"); }),
        Subscribe(sdk.rewardedVideoFinished,
                  [&w](double amount, const std::string& currency) {
                      w.log().Info("Rewarded video finished. Amount: " +
                                   engine::FormatGeneral(amount) + ", Currency: " + currency);
                  }),
        Log(w, sdk.rewardedVideoClicked, "Rewarded video clicked"),
        Log(w, sdk.rewardedVideoExpired, "Rewarded video expired"),
    };
}

void AdsManager::OnDisable() {
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
}

void AdsManager::OnBannerLoaded() {
    world().log().Info("Banner loaded");
    // The flag remembers a request that came before the banner was ready; the second call to
    // ShowBannerTop can then show it.
    if (_shouldShowBanner) ShowBannerTop();
}

void AdsManager::OnBannerFailed() {
    world().log().Info("Banner failed to load");
    StartRoutine(RetryBannerLoad());
}

// The flag is read after the wait, since the banner may have been shown meanwhile. Another failure
// raises the event again and so starts the next wait.
engine::Routine AdsManager::RetryBannerLoad() {
    co_await engine::WaitSeconds{kBannerRetrySeconds};
    if (_shouldShowBanner) Sdk().Cache(engine::AdKind::Banner);
}

void AdsManager::OnInterstitialLoaded() {
    world().log().Info("Interstitial loaded");
    _isInterstitialReady = true;
}

void AdsManager::OnInterstitialFailed() {
    world().log().Info("Interstitial failed to load");
    _isInterstitialReady = false;
    // A failed load puts the next attempt a full interval away.
    _interstitialTimer = kInterstitialInterval;
}

void AdsManager::OnInterstitialShown() {
    world().log().Info("Interstitial shown");
}

void AdsManager::OnInterstitialClosed() {
    world().log().Info("Interstitial closed");
    ResumeAfterInterstitial();
    _interstitialTimer = kInterstitialInterval;
    Sdk().Cache(engine::AdKind::Interstitial);
    _isInterstitialReady = false;
}

// Shows the banner if it can; otherwise notes the wish and asks for a load, and OnBannerLoaded
// calls back here. Called before initialisation, it also only leaves the wish.
void AdsManager::ShowBannerTop() {
    engine::AdsSdk& sdk = Sdk();
    if (!_isSdkInitialized || !sdk.IsLoaded(engine::AdKind::Banner)) {
        _shouldShowBanner = true;
        sdk.Cache(engine::AdKind::Banner);
        return;
    }
    sdk.ShowBanner(engine::BannerPosition::Top, "default");
    _shouldShowBanner = false;
}

void AdsManager::ShowInterstitial() {
    engine::AdsSdk& sdk = Sdk();
    // The game is paused only if the SDK accepts the show; after a refusal no close event would
    // come to resume it.
    if (_isSdkInitialized && sdk.IsLoaded(engine::AdKind::Interstitial) && sdk.ShowInterstitial())
        PauseForInterstitial();
}

void AdsManager::PauseForInterstitial() {
    engine::Time& time = world().time();
    // Saved on the first pause only: a second call would store the 0 set below, and the resume
    // would leave the game frozen.
    if (!isPausedForAd_) timeScaleBeforeAd_ = time.timeScale;
    isPausedForAd_ = true;
    time.timeScale = 0.0f;
}

void AdsManager::ResumeAfterInterstitial() {
    // Both the close event and Update call this; the first one resumes and the other finds nothing
    // to do.
    if (!isPausedForAd_) return;
    isPausedForAd_ = false;
    // Someone else changed the time scale meanwhile: theirs stands.
    engine::Time& time = world().time();
    if (time.timeScale == 0.0f) time.timeScale = timeScaleBeforeAd_;
}

void AdsManager::NoteTaps() {
    // Press and release both restart the quiet time, a finger merely held does not. Unscaled time
    // keeps the measure true while the game is paused.
    for (const engine::Touch& touch : world().Service<engine::Input>().touches()) {
        if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended)
            lastTapTime_ = world().time().unscaledTime;
    }
}

// A tap at 12.5 blocks until 13.5. The far negative start value makes the time before the first
// tap count as quiet.
bool AdsManager::IsQuiet() const {
    return world().time().unscaledTime - lastTapTime_ >= kQuietAfterTap;
}

void AdsManager::ShowRewardedVideo(const std::function<void(bool)>& onRewardedVideoCompleted) {
    if (onRewardedVideoCompleted) onRewardedVideoCompleted(true);
}

void AdsManager::HideBanner() {
    if (_isSdkInitialized) Sdk().HideBanner();
}

void AdsManager::DestroyBanner() {
    if (!_isSdkInitialized) return;
    Sdk().HideBanner();
    Sdk().DestroyBanner();
}

// An interstitial passes through three stages here: the interval timer runs down, the countdown
// shows, then the show waits as pending. If the timer ends before an ad is loaded, it stays at or
// below zero and the countdown starts as soon as one is ready.
void AdsManager::Update() {
    NoteTaps();
    // A close that never reached the handler (events off while disabled) still resumes.
    if (isPausedForAd_ && !Sdk().interstitialShowing()) ResumeAfterInterstitial();
    float dt = world().time().deltaTime;
    if (_interstitialTimer > 0) {
        _interstitialTimer -= dt;
    } else if (_isInterstitialReady && _isSdkInitialized && !_isCountingDown && !isShowPending_) {
        // Without an overlay nothing starts, and the next attempt is a full interval away.
        StartCountdown();
        // The interval restarts with the countdown, so about 57 of the 60 seconds remain when the
        // overlay goes; closing the ad sets it to 60 again.
        _interstitialTimer = kInterstitialInterval;
    }
    if (_isCountingDown) {
        _countdownTime -= dt;
        UpdateCountdownText();
        if (_countdownTime <= 0) {
            EndCountdown();
            isShowPending_ = true;
        }
    }
    // Not while the pause menu holds the game.
    if (isShowPending_ && world().time().timeScale > 0 && IsQuiet()) {
        // Cleared before the attempt, so a refused show is not repeated every frame but waits for
        // the next countdown.
        isShowPending_ = false;
        ShowInterstitial();
    }
}

void AdsManager::StartCountdown() {
    engine::GameObject* overlay = _countdownInstance.get();
    if (!overlay) return;
    _isCountingDown = true;
    _countdownTime = kCountdownSeconds;
    overlay->SetActive(true);
    // Written at once, so the overlay does not open with the text left from the last countdown.
    UpdateCountdownText();
}

void AdsManager::UpdateCountdownText() {
    // Rounding up keeps each number on screen for its whole second: 2.98 reads 3, 2.0 reads 2 and
    // 0.4 reads 1.
    if (engine::Text* text = _countdownText.get())
        text->text = "Ad in " + std::to_string(static_cast<int>(std::ceil(_countdownTime)));
}

void AdsManager::EndCountdown() {
    engine::GameObject* overlay = _countdownInstance.get();
    if (!overlay) return;
    _isCountingDown = false;
    overlay->SetActive(false);
}

}  // namespace game
