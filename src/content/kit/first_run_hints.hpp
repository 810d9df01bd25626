// First-run hints: short texts that point at a screen element or a spot in the world, one at a
// time, each shown once and remembered in the preference store. They never take a tap: any tap
// dismisses the hint shown and still reaches whatever lies under it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

struct Hint {
    std::string text;
    // When it may come; unset means at once.
    std::function<bool()> ready;
    // While this holds the hint has served its purpose: on screen it goes as if read, else it
    // does not come.
    std::function<bool()> done;
    // What it points at: a screen element, else a point in the world, else nothing (a centred
    // text).
    engine::Ref<engine::RectTransform> element;
    std::function<std::optional<engine::Vec3>()> worldPoint;
};

class FirstRunHints : public engine::Behaviour {
  public:
    // Preference-store key: one bit per hint, set once it has been seen.
    static constexpr const char* kSeenKey = "HintsSeen";
    // A tap sooner than this after a hint appears dismisses it too, but it is seen for at least
    // this long first (real seconds), so a tap in flight does not swallow it unread.
    static constexpr double kReadSeconds = 0.8;
    // Real seconds between one hint going and the next one coming.
    static constexpr double kGapSeconds = 1.5;
    // Real seconds between two looks for the next hint's moment.
    static constexpr double kPollSeconds = 0.25;

    // Off: what was seen is forgotten when the scene goes, so the hints come on every visit.
    bool remember = true;
    // In order; at most 31.
    std::vector<Hint> hints;
    // The text box (its text inside), and the frame drawn round the target; both on a screen
    // canvas, neither a raycast target.
    engine::Ref<engine::RectTransform> box;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> frame;
    // While a child of this that takes taps is active (a menu or panel is open) the hints wait
    // hidden.
    engine::Ref<engine::Transform> blockers;
    // The pause menu's switch, kept showing whether any hint is still to come.
    engine::Ref<engine::Toggle> toggle;

    // Index of the hint on screen, or -1.
    int current() const { return current_; }
    bool Seen(int index) const;
    bool AllSeen() const;
    // The pause menu's switch: on forgets what was seen, so every hint comes again; off marks
    // them all seen.
    void SetHintsOn(bool on);

    void Start() override;
    void Update() override;

  private:
    uint32_t SeenBits() const;
    void SaveSeen(uint32_t bits);
    void Show(int index);
    void Dismiss();
    bool Blocked() const;
    bool Place(const Hint& hint);

    int current_ = -1;
    double shownAt_ = 0;
    double goneAt_ = -1e9;
    uint32_t sessionSeen_ = 0;
    double polledAt_ = -1e9;
};

}  // namespace game
