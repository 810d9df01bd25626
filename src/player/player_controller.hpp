// The camera look hook: the orbit rig asks it for "Mouse X" and "Mouse Y", and it answers with
// the movement of the first finger outside the joystick's corner, scaled by the sensitivity the
// player sets on the options slider (kept in the preference store as "Sen").
#pragma once
#include <string>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

class PlayerController : public engine::Behaviour {
  public:
    static constexpr const char* kSensitivityKey = "Sen";
    static constexpr float kDefaultSensitivity = 0.29f;
    // The joystick's corner in pixels from the bottom left, whatever the screen size.
    static constexpr float kJoystickZoneWidth = 812.76f;
    static constexpr float kJoystickZoneHeight = 978.28f;

    // Axis value per pixel of finger movement in a frame; replaced at start by the stored one.
    float touchSensitivity = 10.0f;
    // Its value event is bound in the scene to SetSen.
    engine::Ref<engine::Slider> sensitivitySlider;

    void Awake() override;
    void Start() override;

    void SetSen(float vol);
    float HandleAxisInputDelegate(const std::string& axisName);

    static bool InJoystickZone(engine::Vec2 screenPosition);
};

}  // namespace game
