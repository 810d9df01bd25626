// Which hint comes next, where it stands, and what the player has already seen.
#include "content/kit/first_run_hints.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace game {
namespace {

constexpr int kMaxHints = 31;
// Canvas units.
constexpr float kMargin = 16;
constexpr float kFramePad = 10;
constexpr float kWorldFrame = 110;

}  // namespace

uint32_t FirstRunHints::SeenBits() const {
    if (!remember) return sessionSeen_;
    return static_cast<uint32_t>(world().Service<engine::PreferenceStore>().GetInt(kSeenKey));
}

void FirstRunHints::SaveSeen(uint32_t bits) {
    if (!remember) {
        sessionSeen_ = bits;
        return;
    }
    world().Service<engine::PreferenceStore>().SetInt(kSeenKey, static_cast<int>(bits));
}

bool FirstRunHints::Seen(int index) const {
    return index >= kMaxHints || ((SeenBits() >> index) & 1u) != 0;
}

bool FirstRunHints::AllSeen() const {
    // One read of the store for all of them: the pause menu's switch asks every frame.
    const uint32_t bits = SeenBits();
    for (int i = 0; i < static_cast<int>(hints.size()) && i < kMaxHints; ++i)
        if (((bits >> i) & 1u) == 0) return false;
    return true;
}

void FirstRunHints::SetHintsOn(bool on) {
    uint32_t all = 0;
    for (int i = 0; i < std::min(static_cast<int>(hints.size()), kMaxHints); ++i) all |= 1u << i;
    SaveSeen(on ? 0u : all);
    if (!on && current_ >= 0) {
        current_ = -1;
        Show(-1);
    }
}

void FirstRunHints::Start() {
    if (hints.size() > kMaxHints)
        world().log().Warning("FirstRunHints: only the first 31 hints can be remembered");
    Show(-1);
}

bool FirstRunHints::Blocked() const {
    if (world().time().timeScale == 0) return true;
    engine::Transform* root = blockers.get();
    if (!root) return false;
    // Panels that take the screen's taps; a passing notice strip does not count.
    for (engine::Transform* child : root->children()) {
        const engine::GameObject& go = child->gameObject();
        const auto* image = go.GetComponent<engine::Image>();
        if (go.activeSelf() && image && image->raycastTarget) return true;
    }
    return false;
}

void FirstRunHints::Show(int index) {
    current_ = index;
    bool on = index >= 0;
    if (on) {
        shownAt_ = world().time().unscaledTime;
        if (engine::Text* t = text.get()) t->text = hints[static_cast<size_t>(index)].text;
    }
    if (engine::RectTransform* b = box.get()) b->gameObject().SetActive(on);
    if (engine::RectTransform* f = frame.get()) f->gameObject().SetActive(false);
}

void FirstRunHints::Dismiss() {
    SaveSeen(SeenBits() | (1u << current_));
    goneAt_ = world().time().unscaledTime;
    Show(-1);
}

void FirstRunHints::Update() {
    if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(!AllSeen());
    double now = world().time().unscaledTime;
    bool blocked = Blocked();
    if (current_ < 0) {
        if (blocked || now - goneAt_ < kGapSeconds || now - polledAt_ < kPollSeconds) return;
        polledAt_ = now;
        for (int i = 0; i < static_cast<int>(hints.size()) && i < kMaxHints; ++i) {
            const Hint& h = hints[static_cast<size_t>(i)];
            // One whose purpose is already met waits unseen, in case it is not met again.
            if (Seen(i) || (h.done && h.done()) || (h.ready && !h.ready())) continue;
            Show(i);
            break;
        }
        if (current_ < 0) return;
    }
    engine::RectTransform* b = box.get();
    if (b) b->gameObject().SetActive(!blocked);
    if (blocked) {
        if (engine::RectTransform* f = frame.get()) f->gameObject().SetActive(false);
        // The reading time starts again once the hint is back on screen.
        shownAt_ = now;
        return;
    }
    const Hint& hint = hints[static_cast<size_t>(current_)];
    if (hint.done && hint.done()) {
        Dismiss();
        return;
    }
    Place(hint);
    if (now - shownAt_ < kReadSeconds) return;
    for (const engine::Touch& touch : world().Service<engine::Input>().touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            Dismiss();
            return;
        }
    }
}

// Puts the frame round the target and the box beside it, toward the middle of the screen.
bool FirstRunHints::Place(const Hint& hint) {
    engine::RectTransform* b = box.get();
    engine::Canvas* canvas = b ? b->canvas() : nullptr;
    if (!canvas) return false;
    float scale = std::max(1e-4f, canvas->scaleFactor());
    engine::Vec2 screen = canvas->size();
    std::optional<engine::Rect> target;
    if (engine::RectTransform* element = hint.element.get();
        element && element->gameObject().activeInHierarchy()) {
        engine::Rect r = element->screenRect();
        target = engine::Rect{r.x / scale - kFramePad, r.y / scale - kFramePad,
                              r.width / scale + 2 * kFramePad, r.height / scale + 2 * kFramePad};
    } else if (hint.worldPoint) {
        engine::Camera* cam = engine::Camera::Main(world());
        std::optional<engine::Vec3> point = hint.worldPoint();
        if (cam && point) {
            engine::Vec3 s = cam->WorldToScreenPoint(*point);
            engine::Vec2 at{s.x / scale, s.y / scale};
            if (s.z > cam->nearClipPlane && at.x >= 0 && at.y >= 0 && at.x <= screen.x &&
                at.y <= screen.y)
                target = engine::Rect{at.x - kWorldFrame / 2, at.y - kWorldFrame / 2, kWorldFrame,
                                      kWorldFrame};
        }
    }

    engine::Vec2 size = b->sizeDelta;
    // Without a target: below the character, clear of the labels and buttons over the memes
    // it stands among, and above the thumbs' controls.
    engine::Vec2 centre{screen.x * 0.5f, screen.y * 0.3f};
    if (target) {
        engine::Vec2 c = target->center();
        bool left = c.x < screen.x / 3, right = c.x > screen.x * 2 / 3;
        bool fits = left ? target->x + target->width + 2 * kMargin + size.x <= screen.x
                         : target->x - 2 * kMargin - size.x >= 0;
        if ((left || right) && fits) {
            // Beside a target near a side, so the controls stacked under it stay in view.
            float x = c.x < screen.x / 2 ? target->x + target->width + kMargin + size.x / 2
                                         : target->x - kMargin - size.x / 2;
            centre = {x, c.y};
        } else if (c.y < screen.y * 0.5f || screen.y <= screen.x) {
            // Above a target in the lower half, below one in the upper half. A tall screen's
            // upper half is the HUD's: there the text stays below the character and the frame
            // alone marks the target.
            float y = c.y < screen.y * 0.5f ? target->y + target->height + kMargin + size.y / 2
                                            : target->y - kMargin - size.y / 2;
            centre = {c.x, y};
        }
    }
    centre.x = std::clamp(centre.x, size.x / 2 + kMargin, std::max(size.x / 2 + kMargin, screen.x - size.x / 2 - kMargin));
    centre.y = std::clamp(centre.y, size.y / 2 + kMargin, std::max(size.y / 2 + kMargin, screen.y - size.y / 2 - kMargin));
    b->anchorMin = b->anchorMax = {0, 0};
    b->anchoredPosition = centre;

    engine::RectTransform* f = frame.get();
    if (!f) return true;
    f->gameObject().SetActive(target.has_value());
    if (target) {
        // A slow pulse draws the eye without hiding the target.
        float grow = 4.0f * static_cast<float>(std::sin(world().time().unscaledTime * 5.0) + 1.0);
        f->anchorMin = f->anchorMax = {0, 0};
        f->anchoredPosition = target->center();
        f->sizeDelta = target->size() + engine::Vec2{grow, grow};
    }
    return true;
}

}  // namespace game
