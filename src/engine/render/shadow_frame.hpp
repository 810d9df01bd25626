// Where the sun's shadow map looks: an orthographic box along the light around the part of the
// world the camera sees nearby, moved only in whole texels so shadow edges do not crawl as the
// camera moves. No GL here, so it is testable without a window.
#pragma once
#include "engine/core/mat4.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Camera;

struct ShadowFrame {
    Mat4 viewProj;
    // Width of the covered square in world units.
    float extent = 0;
};

// `lightDirection` is the way the light travels; `radius` the half width of the covered square;
// `depth` how far above the focus casters may stand.
ShadowFrame FitShadowFrame(Vec3 lightDirection, Vec3 focus, float radius, float depth, int mapSize);

// The point the shadows centre on: ahead of the camera where its view meets the ground, or a
// fixed distance ahead when it looks at the sky.
Vec3 ShadowFocus(const Camera& camera, float radius);

}  // namespace engine
