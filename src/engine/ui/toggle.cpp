// Toggle state and taps.
#include "engine/ui/toggle.hpp"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    // Stored before the calls, so a listener reading isOn() sees the new state; the copy lets
    // listeners edit the list.
    isOn_ = on;
    auto listeners = onValueChanged;
    for (auto& f : listeners)
        if (f) f(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
