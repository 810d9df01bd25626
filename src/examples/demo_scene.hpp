// The engine's show-room scene, outside the game's scene list: lit primitives, a label, a
// line, a particle burst, a UI panel with a button and a slider, and an orbiting camera.
// The crowded variant adds a grid of boxes for measuring the frame rate.
#pragma once

namespace engine {
class World;
}

namespace content {

inline constexpr int kDemoScene = 100;
// The demo with kDemoCrowdBoxes boxes in view.
inline constexpr int kDemoCrowdScene = 110;
inline constexpr int kDemoCrowdBoxes = 500;

// Names the tests look up.
inline constexpr const char* kDemoButtonName = "DemoButton";
inline constexpr const char* kDemoSliderName = "DemoSlider";

struct DemoOptions {
    int extraBoxes = 0;
};

void BuildDemoScene(engine::World& world, const DemoOptions& options = {});
void RegisterDemoScenes(engine::World& world);

}  // namespace content
