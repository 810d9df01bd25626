// The demo's UI panel logic: counts button clicks and turns the slider into the spin speed of
// the demo's centre piece, showing both on the panel.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace content {

class DemoSpin : public engine::Behaviour {
public:
    // Degrees per second about the object's own y axis.
    float speed = 45;
    void Update() override;
};

class DemoPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> status;
    engine::Ref<DemoSpin> spin;
    int clicks = 0;

    void OnClick();
    void OnSlider(float value);
    void Refresh();
};

// Orbits the camera while the mouse (or a finger) drags over the scene rather than the UI,
// and drifts slowly when left alone.
class DemoOrbitControl : public engine::Behaviour {
public:
    float idleDegreesPerSecond = 6;
    void Update() override;
};

}  // namespace content
