// A camera: projection settings, view and projection matrices, and the mapping between screen
// pixels (origin bottom left) and the world. Its aspect follows the World's screen.
#pragma once
#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/mat4.hpp"
#include "engine/core/quat.hpp"
#include "engine/core/ray.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

class World;
class Camera;

// A camera's mapping from the world to screen pixels, worked out once for many points: a pass over
// a crowd's labels asks it thousands of times while the camera stands still.
struct ScreenProjection {
    explicit ScreenProjection(const Camera& cam);
    // As Camera::WorldToScreenPoint.
    Vec3 operator()(Vec3 worldPoint) const;

    Vec3 eye;
    Quat toCamera;
    Vec2 size, half;
    bool orthographic;
};

class Camera : public Behaviour {
public:
    bool orthographic = false;
    // Vertical, in degrees.
    float fieldOfView = 60;
    // Half the view's height in world units, for orthographic cameras.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in rising depth order.
    float depth = 0;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu;

    // Width over height of the World's screen.
    float aspect() const;
    Vec2 pixelSize() const;

    // World to a right-handed eye space looking down -z.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;

    // A ray from the near plane through a screen point (pixels from the bottom left).
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    // Pixels from the bottom left; z is the distance in front of the camera (negative behind).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    // The inverse: z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main(World& world);
};

}  // namespace engine
