// A UI button: calls its click listeners when tapped while interactable.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    std::vector<std::function<void()>> onClick;

    // What a tap does; also for scene code and tests. Nothing when not interactable.
    void Click();
    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
