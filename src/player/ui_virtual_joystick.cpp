/*
 * Turns the press, drag and lift of one finger into a direction for the listeners. A press claims
 * the finger in touchId, moves the background under it and passes the same event on to the drag
 * step, which sends the output and moves the knob. The lift sends zero and frees the joystick;
 * events from other fingers are dropped by their id.
 */
#include "player/ui_virtual_joystick.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace game {

using engine::PointerEventData;
using engine::RectTransformUtility;
using engine::Vec2;

void UIVirtualJoystick::Start() {
    UpdateHandlePosition({});
    ShowBackground(false);
}

void UIVirtualJoystick::OnPointerDown(const PointerEventData& eventData) {
    // Another finger owns the joystick until it lifts.
    if (touchId != kNoTouch) return;
    // Claimed before the OnDrag call below, which ignores a finger that is not the owner.
    touchId = eventData.pointerId;
    if (auto* back = backJoy.get())
        back->anchoredPosition = AnchoredPositionInBase(eventData.position);
    ShowBackground(true);
    OnDrag(eventData);
}

void UIVirtualJoystick::OnDrag(const PointerEventData& eventData) {
    if (eventData.pointerId != touchId) return;
    // A finger held still says nothing new; the last output stands.
    if (eventData.delta.SqrMagnitude() == 0.0f) return;
    engine::Canvas* area = canvas.get();
    cam = area && area->renderMode == engine::RenderMode::ScreenSpaceCamera
              ? area->worldCamera.get()
              : nullptr;

    Vec2 p;
    if (auto* handle = handleRect.get())
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.position, eventData.pressEventCamera, p))
            p = {};
    if (auto* container = containerRect.get()) {
        engine::Rect r = container->rect();
        // In an area 350 wide, an offset of 25 gives 7 x 25 / 350 = 0.5.
        p = {kOutputGain * p.x / r.width, kOutputGain * p.y / r.height};
    }
    // Only the knob is held to length 1. An offset worth 2 is sent out as 2, while the knob stops
    // at joystickRange.
    Vec2 knob = p.Magnitude() > 1.0f ? p.Normalized() : p;
    Vec2 output = p;
    if (invertXOutputValue) output.x = -output.x;
    if (invertYOutputValue) output.y = -output.y;
    Output(output * magnitudeMultiplier);
    UpdateHandlePosition(knob * joystickRange);
}

void UIVirtualJoystick::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.pointerId != touchId) return;
    // Without this zero the listeners would be left with the last drag's direction.
    Output({});
    touchId = kNoTouch;
    ShowBackground(false);
    UpdateHandlePosition({});
}

Vec2 UIVirtualJoystick::AnchoredPositionInBase(Vec2 screenPosition) const {
    engine::RectTransform* base = baseRect.get();
    engine::RectTransform* back = backJoy.get();
    if (!base || !back) return {};
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, cam.get(),
                                                                  local))
        return {};
    // From the base's pivot to the background's anchor corner.
    Vec2 size = base->rect().size();
    // With a 400 x 200 base, a centred pivot and anchorMax (0, 0), local (-100, 20) becomes (100,
    // 120), counted from the lower left corner.
    return local - Vec2::Scale(back->anchorMax, size) + Vec2::Scale(base->pivot, size);
}

void UIVirtualJoystick::Output(Vec2 value) {
    // A copy: a listener may rebind the event.
    auto listeners = joystickOutputEvent;
    // Calling an empty std::function throws, so unset entries are passed over.
    for (auto& listener : listeners)
        if (listener) listener(value);
}

void UIVirtualJoystick::UpdateHandlePosition(Vec2 position) {
    if (auto* handle = handleRect.get()) handle->anchoredPosition = position;
}

void UIVirtualJoystick::ShowBackground(bool shown) {
    if (auto* back = backJoy.get()) back->gameObject().SetActive(shown);
}

}  // namespace game
