// The game's one contact with the advertising SDK: a top banner with retries, an interstitial
// about once a minute after an on-screen countdown, and rewarded requests granted at once.
// One live manager per World; a second one removes itself. The game is paused while an
// interstitial is on screen, and a due interstitial waits for a quiet second after the last tap.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class AdsSdk;
}  // namespace engine

namespace game {

class AdsManager : public engine::Behaviour {
  public:
    static constexpr const char* kDefaultAppKey =
        "a1f04d92e6b35c7180d4f29a63e15b0c7d28f46a91c3e05b";
    static constexpr float kInterstitialInterval = 60.0f;
    static constexpr float kCountdownSeconds = 3.0f;
    static constexpr float kBannerRetrySeconds = 10.0f;
    // Real seconds without a press or release before a due interstitial may cover the screen,
    // so it never takes a tap meant for the game.
    static constexpr double kQuietAfterTap = 1.0;

    // Configuration. The key is replaced at start by an override from the environment or the
    // data folder (see ads_app_key.hpp).
    std::string appKey = kDefaultAppKey;
    // A UI object with a Text among its children.
    engine::Template countdownTemplate;

    bool _isSdkInitialized = false;
    bool _isInterstitialReady = false;

    // The live manager of `world`, or null before one woke.
    static AdsManager* Instance(engine::World& world);

    void ShowBannerTop();
    void ShowInterstitial();
    // Granted at once: the callback runs with true before this returns; nothing is shown.
    void ShowRewardedVideo(const std::function<void(bool)>& onRewardedVideoCompleted);
    void HideBanner();
    void DestroyBanner();
    void OnInitializationFinished(const std::vector<std::string>& errors);

    // State, for the overlay's owner and tests.
    float interstitialTimer() const { return _interstitialTimer; }
    bool shouldShowBanner() const { return _shouldShowBanner; }
    bool isCountingDown() const { return _isCountingDown; }
    float countdownTime() const { return _countdownTime; }
    engine::GameObject* countdownInstance() const { return _countdownInstance.get(); }
    engine::Text* countdownText() const { return _countdownText.get(); }
    // The countdown has run out and the interstitial waits for a quiet moment.
    bool isShowPending() const { return isShowPending_; }
    bool isPausedForInterstitial() const { return isPausedForAd_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

  private:
    engine::AdsSdk& Sdk();
    void CreateCountdownCanvas();
    void OnSceneLoaded();
    void StartCountdown();
    void UpdateCountdownText();
    void EndCountdown();
    engine::Routine RetryBannerLoad();
    void NoteTaps();
    bool IsQuiet() const;
    void PauseForInterstitial();
    void ResumeAfterInterstitial();

    void OnBannerLoaded();
    void OnBannerFailed();
    void OnInterstitialLoaded();
    void OnInterstitialFailed();
    void OnInterstitialShown();
    void OnInterstitialClosed();

    bool _shouldShowBanner = false;
    float _interstitialTimer = kInterstitialInterval;
    engine::Ref<engine::GameObject> _countdownInstance;
    engine::Ref<engine::Text> _countdownText;
    float _countdownTime = 0.0f;
    bool _isCountingDown = false;

    bool isShowPending_ = false;
    double lastTapTime_ = -1e9;  // unscaled seconds
    bool isPausedForAd_ = false;
    float timeScaleBeforeAd_ = 1.0f;

    bool isInstance_ = false;
    // Event tokens of this manager's subscriptions, to remove exactly them again.
    std::vector<std::function<void()>> unsubscribe_;
    std::function<void()> unsubscribeInit_;
};

}  // namespace game
