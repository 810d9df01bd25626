// The look panel: while a finger is down on it, the orbit rig's two axes carry the look names,
// so the rig turns by what the look hook reports; released, the rig stops. A world-space button
// under the panel wins a press; a drag from there comes back to the panel.
#pragma once
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {
class Image;
class OrbitRig;
}  // namespace engine

namespace game {

class FreeLookCamera : public engine::Behaviour,
                       public engine::PointerDownHandler,
                       public engine::DragHandler,
                       public engine::PointerUpHandler,
                       public engine::PassiveScreenElement {
  public:
    // The image on the same object, found at start.
    engine::Ref<engine::Image> imgPanel;
    engine::Ref<engine::OrbitRig> camFreeLook;
    std::string strMouseX = "Mouse X";
    std::string strMouseY = "Mouse Y";
    bool isDragging = false;
    // Drag movement over the screen size, summed since the start; never reset.
    float prevDeltaX = 0.0f;
    float prevDeltaY = 0.0f;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace game
