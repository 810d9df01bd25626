// Slider value rules and pointer dragging.
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace engine {

float Slider::Constrain(float v) const {
    // Accepts a reversed range, where minValue is the larger; normalizedValue then runs from the
    // larger to the smaller.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    // NaN fails every comparison and could slip through the clamp, so it becomes the lower bound.
    if (std::isnan(v)) v = lo;
    v = mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = mathf::Round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    // Compares with the constrained value, not the raw field. If 150 is stored and maxValue drops
    // to 100, SetValue(100) stores 100 without telling the listeners.
    if (v == value()) {
        value_ = v;
        return;
    }
    value_ = v;
    // Iterates over a copy, so a listener may add or remove listeners while being called.
    auto listeners = onValueChanged;
    for (auto& f : listeners)
        if (f) f(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(mathf::LerpUnclamped(minValue, maxValue, t)); }

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position,
                                                                        e.pressEventCamera, local))
        return;
    Rect r = rt->rect();
    if (r.width <= 0) return;
    // With a width of 320 and a left pivot, r.x is 0 and a press at 80 gives 0.25, or 45 in a
    // 0..180 range.
    SetNormalizedValue(mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e); }

void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e); }

}  // namespace engine
