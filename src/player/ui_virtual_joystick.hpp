// The floating movement joystick: its background appears where a thumb goes down, and dragging
// away from there gives the 2D direction that its output event hands to the input record. A
// world-space button under the area wins a press; a drag from there comes back to the area.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class UIVirtualJoystick : public engine::Behaviour,
                          public engine::PointerDownHandler,
                          public engine::DragHandler,
                          public engine::PointerUpHandler,
                          public engine::PassiveScreenElement {
  public:
    static constexpr int kNoTouch = -1;
    // Finger offset to output: the offset against the knob, times this, over the area's size.
    static constexpr float kOutputGain = 7.0f;

    // Its size scales the output.
    engine::Ref<engine::RectTransform> containerRect;
    // The knob; the drag measures the finger against it.
    engine::Ref<engine::RectTransform> handleRect;
    // Shown at the touch-down point while a finger owns the joystick.
    engine::Ref<engine::RectTransform> backJoy;
    // Found on every drag: the canvas's camera when it renders in camera space.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Canvas> canvas;
    // Where the background is placed.
    engine::Ref<engine::RectTransform> baseRect;
    // Knob travel at full deflection, canvas units.
    float joystickRange = 50.0f;
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    // Bound in the scene to the input record's MoveInput.
    std::vector<std::function<void(engine::Vec2)>> joystickOutputEvent;
    // The finger that owns the joystick, or kNoTouch.
    int touchId = kNoTouch;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // A screen point as an anchored position for the background inside baseRect; zero when
    // the point cannot be mapped.
    engine::Vec2 AnchoredPositionInBase(engine::Vec2 screenPosition) const;

  private:
    void Output(engine::Vec2 value);
    void UpdateHandlePosition(engine::Vec2 position);
    void ShowBackground(bool shown);
};

}  // namespace game
