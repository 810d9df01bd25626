// A UI slider: a value between min and max, set by code or dragged left to right.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::vector<std::function<void(float)>> onValueChanged;

    // Always within the current range, even right after min or max changed.
    float value() const { return Constrain(value_); }
    // Clamps (and rounds for whole numbers); the listeners hear only a real change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(const PointerEventData& eventData);
    float value_ = 0;
};

}  // namespace engine
