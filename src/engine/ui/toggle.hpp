// A UI switch: on or off, flipped by a tap.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
public:
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    // The listeners hear only a real change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    bool isOn_ = true;
};

}  // namespace engine
