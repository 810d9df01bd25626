// The simulated SDK's timeline: initialisation, loads, shows and closes, all on real time.
#include "engine/platform/ads_sdk.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace engine {

namespace {
// Runs a simulated ad service in which calls change the slots and showing flags at once, while
// events wait in a queue that BeginFrame empties in order of due time. Each ad kind has one slot
// that goes from Empty through Loading to Loaded, or back to Empty when the load fails. Showing a
// full-screen ad empties its slot, and Close starts the next load when automatic caching is on.
// Loads and shows do nothing useful until the work queued by Initialize has run.
bool WellFormedKey(const std::string& key) {
    return key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}
// A kind's position here is its slot number in slots_ and autoCache_, so the order must agree with
// Index: Banner has flag value 2 but slot 1.
constexpr AdKind kKinds[3] = {AdKind::Interstitial, AdKind::Banner, AdKind::RewardedVideo};
}  // namespace

AdsSdk::AdsSdk(World& world) : System(world) {
    // Nobody clicks a close control in a headless run.
    settings.interstitialAutoClose = world.headless() ? 5.0 : -1.0;
}

AdsSdk::~AdsSdk() = default;

// Accepts a single flag only. Interstitial | Banner has the value 3, matches no case and gives -1,
// so callers that take a kind from outside test the sign before they use it as a subscript.
int AdsSdk::Index(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return 0;
        case AdKind::Banner:
            return 1;
        case AdKind::RewardedVideo:
            return 2;
    }
    return -1;
}

// Starts no load by itself: the flag is read when initialisation finishes, when a full-screen ad
// closes and when a load fails.
void AdsSdk::SetAutoCache(AdKind kinds, bool enabled) {
    for (int i = 0; i < 3; ++i)
        if (HasKind(kinds, kKinds[i])) autoCache_[i] = enabled;
}

bool AdsSdk::autoCache(AdKind kind) const {
    int i = Index(kind);
    return i >= 0 && autoCache_[i];
}

void AdsSdk::Schedule(double delay, std::function<void()> run) {
    // A delay of 0 still goes through the queue, so subscribers are called from BeginFrame and not
    // from inside the call that caused the event.
    pending_.push_back(
        {world_.time().unscaledTime + std::max(0.0, delay), nextOrder_++, std::move(run)});
}

void AdsSdk::Initialize(const std::string& appKey, AdKind kinds) {
    if (initializing_ || initialized_) {
        world_.log().Warning("Ads SDK: already initialised");
        return;
    }
    if (appKey.empty()) {
        world_.log().Error("Ads SDK: no application key");
        // Both state flags stay false here, so a later call with a key is still accepted.
        Schedule(settings.initDelay,
                 [this] { initializationFinished.Emit({"application key is missing"}); });
        return;
    }
    if (!WellFormedKey(appKey))
        world_.log().Warning("Ads SDK: the application key is not 48 lowercase hex digits");
    initializing_ = true;
    kinds_ = kinds;
    Schedule(settings.initDelay, [this] {
        initializing_ = false;
        // Set before the event, so a handler can already call Cache; StartLoad below then skips
        // the slot that the handler put in Loading.
        initialized_ = true;
        initializationFinished.Emit({});
        for (int i = 0; i < 3; ++i)
            if (HasKind(kinds_, kKinds[i]) && autoCache_[i]) StartLoad(i);
    });
}

bool AdsSdk::IsLoaded(AdKind kind) const {
    int i = Index(kind);
    return initialized_ && i >= 0 && slots_[i] == Slot::Loaded;
}

void AdsSdk::Cache(AdKind kind) {
    int i = Index(kind);
    if (!initialized_ || i < 0 || !HasKind(kinds_, kind) || slots_[i] != Slot::Empty) return;
    StartLoad(i);
}

void AdsSdk::StartLoad(int i) {
    if (slots_[i] != Slot::Empty) return;
    slots_[i] = Slot::Loading;
    Schedule(settings.loadDelay, [this, i] { FinishLoad(i); });
}

void AdsSdk::FinishLoad(int i) {
    if (slots_[i] != Slot::Loading) return;
    // No draw at a zero rate, so ads leave the game's random sequence alone by default.
    bool failed = settings.failureRate >= 1.0f ||
                  (settings.failureRate > 0.0f && world_.random().Value() < settings.failureRate);
    // The slot is settled before the event goes out, so a handler can show the ad or ask for
    // another load straight away.
    slots_[i] = failed ? Slot::Empty : Slot::Loaded;
    switch (kKinds[i]) {
        case AdKind::Interstitial:
            (failed ? interstitialFailedToLoad : interstitialLoaded).Emit();
            break;
        case AdKind::Banner:
            (failed ? bannerFailedToLoad : bannerLoaded).Emit();
            break;
        case AdKind::RewardedVideo:
            (failed ? rewardedVideoFailedToLoad : rewardedVideoLoaded).Emit();
            break;
    }
    if (failed && autoCache_[i])
        Schedule(settings.autoCacheRetryDelay, [this, i] {
            // The flag may have been turned off during the wait. If Cache was called meanwhile,
            // the slot is no longer Empty and StartLoad returns.
            if (autoCache_[i]) StartLoad(i);
        });
}

bool AdsSdk::ShowInterstitial(const std::string& /*placement*/) {
    if (!IsLoaded(AdKind::Interstitial) || interstitialShowing_ || rewardedShowing_) return false;
    slots_[Index(AdKind::Interstitial)] = Slot::Empty;
    interstitialShowing_ = true;
    // Ties the timer to this show. With a delay of 5, an ad closed by hand at 2 s and followed by
    // another at 3 s leaves a timer for 5 s; its old serial keeps it from closing the second ad.
    uint64_t serial = ++showSerial_;
    Schedule(0, [this] { interstitialShown.Emit(); });
    if (settings.interstitialAutoClose >= 0)
        Schedule(settings.interstitialAutoClose, [this, serial] {
            if (serial == showSerial_ && interstitialShowing_) Close();
        });
    return true;
}

bool AdsSdk::ShowRewardedVideo(const std::string& /*placement*/) {
    if (!IsLoaded(AdKind::RewardedVideo) || interstitialShowing_ || rewardedShowing_) {
        // Before initialisation the caller gets only the false result, with no event.
        if (initialized_) Schedule(0, [this] { rewardedVideoShowFailed.Emit(); });
        return false;
    }
    slots_[Index(AdKind::RewardedVideo)] = Slot::Empty;
    rewardedShowing_ = true;
    uint64_t serial = ++showSerial_;
    Schedule(0, [this] { rewardedVideoShown.Emit(); });
    if (settings.interstitialAutoClose >= 0)
        Schedule(settings.interstitialAutoClose, [this, serial] {
            if (serial == showSerial_ && rewardedShowing_) Close();
        });
    return true;
}

// The slot stays Loaded while the banner is visible, so it can be hidden and shown again without a
// load. A call while it is visible just updates position and placement, with no second shown
// event.
bool AdsSdk::ShowBanner(BannerPosition position, const std::string& placement) {
    if (!IsLoaded(AdKind::Banner)) return false;
    bool wasVisible = bannerVisible_;
    bannerVisible_ = true;
    bannerPosition_ = position;
    bannerPlacement_ = placement;
    if (!wasVisible) Schedule(0, [this] { bannerShown.Emit(); });
    return true;
}

void AdsSdk::HideBanner() {
    bannerVisible_ = false;
}

void AdsSdk::DestroyBanner() {
    bannerVisible_ = false;
    int i = Index(AdKind::Banner);
    // A load in progress is left alone and still ends with its event.
    if (slots_[i] == Slot::Loaded) slots_[i] = Slot::Empty;
}

void AdsSdk::Close() {
    if (interstitialShowing_) {
        interstitialShowing_ = false;
        Schedule(0, [this] { interstitialClosed.Emit(); });
        if (autoCache_[Index(AdKind::Interstitial)]) StartLoad(Index(AdKind::Interstitial));
    } else if (rewardedShowing_) {
        rewardedShowing_ = false;
        // Copied now, so a change of the settings before the event runs does not alter this
        // reward.
        double amount = settings.rewardedAmount;
        std::string currency = settings.rewardedCurrency;
        Schedule(0, [this, amount, currency] {
            rewardedVideoFinished.Emit(amount, currency);
            rewardedVideoClosed.Emit(true);
        });
        if (autoCache_[Index(AdKind::RewardedVideo)]) StartLoad(Index(AdKind::RewardedVideo));
    }
}

void AdsSdk::BeginFrame() {
    double now = world_.time().unscaledTime;
    // Only work that was due when the frame began: a handler that asks again waits a frame.
    uint64_t horizon = nextOrder_;
    // Each pass searches the whole list again, since the work just run may have added entries.
    // Equal due times go by order: with a horizon of 6, entries 4 and 5 run in that order, and
    // work they queue gets 6 or more and waits.
    for (;;) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->order < horizon && it->due <= now + 1e-9 &&
                (next == pending_.end() || it->due < next->due ||
                 (it->due == next->due && it->order < next->order)))
                next = it;
        if (next == pending_.end()) break;
        // Moved out and erased before the call, because run may call Schedule, and a push_back can
        // reallocate pending_ and invalidate the iterator.
        auto run = std::move(next->run);
        pending_.erase(next);
        run();
    }
}

}  // namespace engine
