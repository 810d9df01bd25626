/*
 * Runs the demo's behaviours each frame and in answer to the UI. Button and slider callbacks
 * change the click count or the spinner's speed, then rewrite the status line from that state.
 * Separately, the camera control picks each frame between following a drag and drifting on its
 * own.
 */
#include "examples/demo_panel.hpp"

#include <cstdio>

#include "engine/input/input.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"

namespace content {

void DemoSpin::Update() { transform().Rotate({0, speed * world().time().deltaTime, 0}); }

void DemoPanel::OnClick() {
    ++clicks;
    Refresh();
}

void DemoPanel::OnSlider(float value) {
    if (DemoSpin* s = spin.get()) s->speed = value;
    Refresh();
}

void DemoPanel::Refresh() {
    engine::Text* text = status.get();
    // The status text may be unset or already destroyed, and then there is nothing to write.
    if (!text) return;
    char line[96];
    std::snprintf(line, sizeof line, "Clicks: %d   Spin: %.0f deg/s", clicks, spin ? spin->speed : 0.0f);
    text->text = line;
}

void DemoOrbitControl::Update() {
    auto* rig = gameObject().GetComponent<engine::OrbitRig>();
    if (!rig) return;
    auto& input = world().Service<engine::Input>();
    auto& events = world().Service<engine::EventSystem>();
    bool dragging = false;
    // One held finger that did not go down on the UI is enough to count as a drag.
    for (const engine::Touch& t : input.touches())
        if (t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled &&
            !events.IsPointerOverGameObject(t.fingerId))
            dragging = true;
    rig->horizontalAxis.inputAxisName = dragging ? "Mouse X" : "";
    rig->verticalAxis.inputAxisName = dragging ? "Mouse Y" : "";
    if (!dragging) {
        rig->horizontalAxis.inputAxisValue = 0;
        rig->verticalAxis.inputAxisValue = 0;
        float& yaw = rig->horizontalAxis.value;
        yaw += idleDegreesPerSecond * world().time().deltaTime;
        // Wraps the drift: 180.1 becomes -179.9. One subtraction is enough as long as a frame adds
        // less than 360 degrees.
        if (yaw > 180) yaw -= 360;
    }
}

}  // namespace content
