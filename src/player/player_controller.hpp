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
    // The joystick's corner, in pixels from the bottom left, as drawn for a 2400 x 1080 phone.
    // Other screens get the same share of their width and height: a fixed box would cover the
    // whole width of a small portrait screen and swallow every look drag there.
    static constexpr float kJoystickZoneWidth = 812.76f;
    static constexpr float kJoystickZoneHeight = 978.28f;
    static constexpr float kZoneDesignWidth = 2400.0f;
    static constexpr float kZoneDesignHeight = 1080.0f;

    // Axis value per pixel of finger movement in a frame; replaced at start by the stored one.
    float touchSensitivity = 10.0f;
    // Its value event is bound in the scene to SetSen.
    engine::Ref<engine::Slider> sensitivitySlider;

    void Awake() override;
    void Start() override;

    void SetSen(float vol);
    float HandleAxisInputDelegate(const std::string& axisName);

    // The corner's size on a screen of this size.
    static engine::Vec2 JoystickZone(engine::Vec2 screenSize);
    static bool InJoystickZone(engine::Vec2 screenPosition, engine::Vec2 screenSize);
};

}  // namespace game
