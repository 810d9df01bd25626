// A simulated advertising SDK: banner, interstitial and rewarded-video ads with caching, show
// and hide, and their events. Loads take a configurable real-time delay and fail at a
// configurable rate; nothing touches the network. Events reach subscribers in BeginFrame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/system.hpp"

namespace engine {

// Kinds combine as flags for Initialize.
enum class AdKind : uint32_t { Interstitial = 1, Banner = 2, RewardedVideo = 4 };
inline constexpr AdKind operator|(AdKind a, AdKind b) {
    return static_cast<AdKind>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
inline constexpr bool HasKind(AdKind set, AdKind kind) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(kind)) != 0;
}

enum class BannerPosition { Top, Bottom };

// A subscriber list; handlers may subscribe or unsubscribe while it is being emitted.
template <class... Args>
class AdEvent {
  public:
    using Handler = std::function<void(Args...)>;
    int Subscribe(Handler handler) {
        handlers_.push_back({++nextToken_, std::move(handler)});
        return nextToken_;
    }
    void Unsubscribe(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    void Emit(Args... args) const {
        auto copy = handlers_;
        for (const auto& [token, handler] : copy)
            if (Subscribed(token)) handler(args...);
    }
    size_t size() const { return handlers_.size(); }

  private:
    bool Subscribed(int token) const {
        for (const auto& h : handlers_)
            if (h.first == token) return true;
        return false;
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int nextToken_ = 0;
};

struct AdsSdkSettings {
    double initDelay = 0.5;    // real seconds from Initialize to the finished event
    double loadDelay = 2.0;    // real seconds from a cache request to its loaded or failed event
    float failureRate = 0.0f;  // chance in [0, 1] that a load fails, drawn from the World's random
    double autoCacheRetryDelay = 10.0;  // real seconds before automatic caching tries again
    // Real seconds after which a shown interstitial closes by itself; below 0 never (the
    // window's close control calls Close). Headless worlds default to 5, windowed to never.
    double interstitialAutoClose = -1.0;
    double rewardedAmount = 1.0;
    std::string rewardedCurrency = "coins";
};

class AdsSdk : public System {
  public:
    explicit AdsSdk(World& world);
    ~AdsSdk() override;
    // Early in BeginFrame, after input.
    int order() const override { return -500; }
    void BeginFrame() override;

    AdsSdkSettings settings;

    // Configuration, before or after Initialize.
    void MuteVideosWhenCallsMuted(bool mute) { muteVideosWhenCallsMuted_ = mute; }
    void SetSmartBanners(bool enabled) { smartBanners_ = enabled; }
    // On by default for every kind, as the platform SDKs do.
    void SetAutoCache(AdKind kinds, bool enabled);
    bool muteVideosWhenCallsMuted() const { return muteVideosWhenCallsMuted_; }
    bool smartBanners() const { return smartBanners_; }
    bool autoCache(AdKind kind) const;

    // The key is kept private: it is never logged.
    void Initialize(const std::string& appKey, AdKind kinds);
    bool isInitialized() const { return initialized_; }
    bool IsLoaded(AdKind kind) const;
    // Asks for an ad of `kind`; a loaded or failed event follows. Ignored before Initialize,
    // for a kind not initialised, and while one is loaded or loading.
    void Cache(AdKind kind);

    // True when an ad was loaded and goes on screen.
    bool ShowInterstitial(const std::string& placement = "default");
    bool ShowRewardedVideo(const std::string& placement = "default");
    bool ShowBanner(BannerPosition position, const std::string& placement = "default");
    void HideBanner();
    // Hides it and drops the loaded banner; a new one must be cached.
    void DestroyBanner();
    // The close control of a full-screen ad.
    void Close();

    // What the window draws.
    bool bannerVisible() const { return bannerVisible_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }
    const std::string& bannerPlacement() const { return bannerPlacement_; }
    bool interstitialShowing() const { return interstitialShowing_; }
    bool rewardedVideoShowing() const { return rewardedShowing_; }

    // Events; the list of errors is empty on success.
    AdEvent<const std::vector<std::string>&> initializationFinished;
    AdEvent<> bannerLoaded, bannerFailedToLoad, bannerShown;
    AdEvent<> interstitialLoaded, interstitialFailedToLoad, interstitialShown,
        interstitialShowFailed, interstitialClosed, interstitialClicked;
    AdEvent<> rewardedVideoLoaded, rewardedVideoFailedToLoad, rewardedVideoShown,
        rewardedVideoShowFailed, rewardedVideoClicked, rewardedVideoExpired;
    AdEvent<bool> rewardedVideoClosed;                          // whether it was watched to the end
    AdEvent<double, const std::string&> rewardedVideoFinished;  // amount, currency

  private:
    enum class Slot { Empty, Loading, Loaded };
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    static int Index(AdKind kind);
    void Schedule(double delay, std::function<void()> run);
    void StartLoad(int index);
    void FinishLoad(int index);
    void CloseInterstitial();

    bool muteVideosWhenCallsMuted_ = false;
    bool smartBanners_ = true;
    bool autoCache_[3] = {true, true, true};
    bool initializing_ = false;
    bool initialized_ = false;
    AdKind kinds_{};
    Slot slots_[3] = {Slot::Empty, Slot::Empty, Slot::Empty};
    bool bannerVisible_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Top;
    std::string bannerPlacement_;
    bool interstitialShowing_ = false;
    bool rewardedShowing_ = false;
    uint64_t showSerial_ = 0;
    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
