/*
 * Answers the orbit rig's axis queries from touches or, with no finger down, from the input axes.
 * Awake registers the hook, Start loads the sensitivity that scales finger movement, and SetSen
 * replaces and stores it. A query walks the touches in order and skips those in the joystick's
 * corner, which scales with the screen.
 */
#include "player/player_controller.hpp"

#include "engine/camera/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/slider.hpp"

namespace game {

using engine::TouchPhase;

void PlayerController::Awake() {
    // Before any start step, so the rig never reads the raw axes while this one is alive.
    world().Service<engine::OrbitAxisHook>().Set(
        [this](const std::string& axisName) { return HandleAxisInputDelegate(axisName); }, this);
}

void PlayerController::Start() {
    touchSensitivity =
        world().Service<engine::PreferenceStore>().GetFloat(kSensitivityKey, kDefaultSensitivity);
    if (auto* slider = sensitivitySlider.get()) slider->SetValue(touchSensitivity);
}

void PlayerController::SetSen(float vol) {
    touchSensitivity = vol;
    world().Service<engine::PreferenceStore>().SetFloat(kSensitivityKey, vol);
}

engine::Vec2 PlayerController::JoystickZone(engine::Vec2 screen) {
    // Half the design size, 1200 x 540, gives a corner of about 406 x 489 pixels.
    return {kJoystickZoneWidth / kZoneDesignWidth * screen.x, kJoystickZoneHeight / kZoneDesignHeight * screen.y};
}

bool PlayerController::InJoystickZone(engine::Vec2 p, engine::Vec2 screen) {
    // Keeps the divisions below from a zero size; no point is in the corner then.
    if (screen.x <= 0.0f || screen.y <= 0.0f) return false;
    // Measured in the design screen's pixels, so that screen keeps the box exactly.
    engine::Vec2 design{p.x * (kZoneDesignWidth / screen.x), p.y * (kZoneDesignHeight / screen.y)};
    // The far edges lie outside. On a 1200 wide screen x = 400 becomes 800, inside, and 410
    // becomes 820, outside.
    return design.x >= 0.0f && design.x < kJoystickZoneWidth && design.y >= 0.0f && design.y < kJoystickZoneHeight;
}

float PlayerController::HandleAxisInputDelegate(const std::string& axisName) {
    engine::Input& input = world().Service<engine::Input>();
    // No finger: the legacy axes, which carry the mouse on a desktop.
    if (input.touchCount() == 0) return input.GetAxis(axisName);
    engine::Vec2 screen = world().Service<engine::Screen>().size();
    for (const engine::Touch& touch : input.touches()) {
        if (InJoystickZone(touch.position, screen)) continue;
        bool moving = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Began;
        if (axisName == "Mouse X") {
            // A resting finger gives no answer, so the next one outside the corner can. At
            // sensitivity 0.29, 10 pixels give 2.9.
            if (moving) return touch.deltaPosition.x * touchSensitivity;
        } else if (axisName == "Mouse Y") {
            if (moving) return touch.deltaPosition.y * touchSensitivity;
        } else {
            world().log().Error("Input <" + axisName + "> not recognized.");
        }
    }
    return 0.0f;
}

}  // namespace game
