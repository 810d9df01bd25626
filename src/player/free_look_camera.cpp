/*
 * Links a finger on the panel to the orbit rig's two axes. A press names the axes and runs the
 * drag step at once, later drags add to two running sums that are written to the rig, and release
 * clears the names and values. Drags count only between press and release, and without a rig the
 * sums still grow.
 */
#include "player/free_look_camera.hpp"

#include "engine/camera/screen.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace game {

void FreeLookCamera::Start() {
    imgPanel = gameObject().GetComponent<engine::Image>();
}

void FreeLookCamera::OnPointerDown(const engine::PointerEventData& eventData) {
    isDragging = true;
    if (auto* rig = camFreeLook.get()) {
        rig->horizontalAxis.inputAxisName = strMouseX;
        rig->verticalAxis.inputAxisName = strMouseY;
    }
    // Relies on isDragging being set above, or OnDrag would return at once.
    OnDrag(eventData);
}

void FreeLookCamera::OnDrag(const engine::PointerEventData& eventData) {
    if (!isDragging) return;
    engine::Image* panel = imgPanel.get();
    auto* rect = panel ? panel->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 local;
    // Only the success of the conversion matters here; the local point is not read afterwards.
    if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     *rect, eventData.position, eventData.enterEventCamera, local))
        return;
    const engine::Screen& screen = world().Service<engine::Screen>();
    // A share of the screen: 120 pixels on a 2400 wide screen add 0.05.
    prevDeltaX += eventData.delta.x / static_cast<float>(screen.width);
    prevDeltaY += eventData.delta.y / static_cast<float>(screen.height);
    if (auto* rig = camFreeLook.get()) {
        rig->horizontalAxis.inputAxisValue = prevDeltaX;
        rig->verticalAxis.inputAxisValue = prevDeltaY;
    }
}

void FreeLookCamera::OnPointerUp(const engine::PointerEventData& /*eventData*/) {
    isDragging = false;
    if (auto* rig = camFreeLook.get()) {
        rig->horizontalAxis.inputAxisName.clear();
        rig->verticalAxis.inputAxisName.clear();
        rig->horizontalAxis.inputAxisValue = 0.0f;
        rig->verticalAxis.inputAxisValue = 0.0f;
    }
}

}  // namespace game
