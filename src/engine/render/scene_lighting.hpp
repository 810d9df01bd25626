// How a World's scene is lit and what lies behind it: one directional light, ambient light, a
// sky gradient and distance fog toward the horizon colour. Scenes set it; the renderer reads it.
#pragma once
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class World;

class SceneLighting {
public:
    explicit SceneLighting(World&) {}

    // Direction the light travels (from the sun toward the ground).
    Vec3 lightDirection = Vec3{-0.35f, -0.8f, 0.45f}.Normalized();
    Color lightColor{1.0f, 0.96f, 0.88f, 1};
    Color ambient{0.42f, 0.45f, 0.52f, 1};

    Color skyTop{0.30f, 0.52f, 0.86f, 1};
    Color skyHorizon{0.78f, 0.87f, 0.96f, 1};
    Color ground{0.46f, 0.50f, 0.46f, 1};

    bool fog = true;
    // Fog starts at fogStart metres from the camera and hides everything from fogEnd on.
    float fogStart = 40;
    float fogEnd = 160;
};

}  // namespace engine
