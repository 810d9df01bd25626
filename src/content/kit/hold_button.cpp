/*
 * Follows one finger at a time by its pointer id, with -1 for none, and passes its press and
 * release to the listeners.
 */
#include "content/kit/hold_button.hpp"

namespace content {

void HoldButton::OnPointerDown(const engine::PointerEventData& eventData) {
    // Further fingers are ignored until the first lifts, so a second touch neither repeats the
    // press nor ends it early.
    if (finger_ != -1) return;
    finger_ = eventData.pointerId;
    Report(true);
}

void HoldButton::OnPointerUp(const engine::PointerEventData& eventData) {
    if (eventData.pointerId != finger_) return;
    finger_ = -1;
    Report(false);
}

void HoldButton::OnDisable() {
    if (finger_ == -1) return;
    // Cleared first, so a lift that arrives after this no longer matches and reports nothing
    // twice.
    finger_ = -1;
    Report(false);
}

void HoldButton::Report(bool held) {
    for (const auto& listener : onHeld) listener(held);
}

}  // namespace content
