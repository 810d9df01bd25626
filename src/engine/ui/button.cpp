// Button taps.
#include "engine/ui/button.hpp"

namespace engine {

void Button::Click() {
    if (!IsInteractable()) return;
    // A listener may add or remove listeners (or destroy the button); call the ones present now.
    auto listeners = onClick;
    for (auto& f : listeners)
        if (f) f();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
