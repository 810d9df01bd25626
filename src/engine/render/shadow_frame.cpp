#include "engine/render/shadow_frame.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/core/quat.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

ShadowFrame FitShadowFrame(Vec3 lightDirection, Vec3 focus, float radius, float depth,
                           int mapSize) {
    Vec3 dir = lightDirection.Normalized();
    // A light looking straight down needs another up than world up.
    Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
    Quat rot = Quat::LookRotation(dir, up);
    Mat4 view = Mat4::Scale({1, 1, -1}) * Mat4::TRS({}, rot, Vec3::One()).Inverse();
    // Snap the focus to the texel grid in light space.
    float texel = 2 * radius / static_cast<float>(mapSize > 0 ? mapSize : 1);
    Vec3 f = view.MultiplyPoint3x4(focus);
    f.x = std::round(f.x / texel) * texel;
    f.y = std::round(f.y / texel) * texel;
    // Eye space looks down -z: the near plane sits `depth` toward the sun from the focus.
    float nearZ = -f.z - depth, farZ = -f.z + depth;
    Mat4 proj = Mat4::Ortho(f.x - radius, f.x + radius, f.y - radius, f.y + radius, nearZ, farZ);
    return {proj * view, 2 * radius};
}

Vec3 ShadowFocus(const Camera& camera, float radius) {
    const Transform& t = camera.transform();
    Vec3 eye = t.position(), forward = t.forward();
    float ahead = radius * 0.6f;
    // Where the view ray meets the ground plane through the camera's feet, if in reach.
    if (forward.y < -0.05f) ahead = std::fmin(ahead, eye.y / -forward.y);
    Vec3 focus = eye + forward * std::fmax(ahead, 0.0f);
    focus.y = std::fmin(focus.y, eye.y);
    return focus;
}

}  // namespace engine
