// A control that reports whether it is held: true when a finger goes down on it, false when
// that finger lifts. The jump control feeds the character's jump request through it.
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace content {

class HoldButton : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
  public:
    std::vector<std::function<void(bool)>> onHeld;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    // A control taken away while held lets go.
    void OnDisable() override;

  private:
    void Report(bool held);
    int finger_ = -1;
};

}  // namespace content
