// Camera projection and the screen <-> world mappings.
#include "engine/camera/camera.hpp"

#include <cmath>

#include "engine/camera/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

// Half extents of the view at distance 1 (perspective) or absolute (orthographic).
Vec2 HalfExtents(const Camera& cam) {
    float aspect = cam.aspect();
    if (cam.orthographic) return {cam.orthographicSize * aspect, cam.orthographicSize};
    // The field of view is vertical, so t is the half height and the aspect widens it: 60 degrees
    // gives about 0.577, and 1.155 across at aspect 2.
    float t = std::tan(cam.fieldOfView * mathf::kDeg2Rad * 0.5f);
    return {t * aspect, t};
}

}  // namespace

float Camera::aspect() const { return world().Service<Screen>().aspect(); }

Vec2 Camera::pixelSize() const { return world().Service<Screen>().size(); }

Mat4 Camera::worldToCameraMatrix() const {
    // The object's scale is left out, so scaling a camera or its parent does not stretch the view.
    // The z flip comes after the inverse because it acts on camera space.
    const Transform& t = transform();
    // Our world is left-handed with the camera looking along +z; GL eye space looks down -z.
    return Mat4::Scale({1, 1, -1}) * Mat4::TRS(t.position(), t.rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The same extents serve the screen mappings, so what is drawn and what is picked line up.
        Vec2 h = HalfExtents(*this);
        return Mat4::Ortho(-h.x, h.x, -h.y, h.y, nearClipPlane, farClipPlane);
    }
    return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    Vec2 size = pixelSize();
    // Pixels 0 to size become -1 to 1: at width 800, x = 600 gives 0.5. A screen without size
    // gives the centre instead of dividing by zero.
    float nx = size.x > 0 ? screenPoint.x / size.x * 2.0f - 1.0f : 0.0f;
    float ny = size.y > 0 ? screenPoint.y / size.y * 2.0f - 1.0f : 0.0f;
    Vec2 h = HalfExtents(*this);
    const Transform& t = transform();
    Quat rot = t.rotation();
    if (orthographic) {
        // Orthographic rays are parallel, so the screen point shifts the origin and not the
        // direction.
        Vec3 local{nx * h.x, ny * h.y, nearClipPlane};
        return Ray(t.position() + rot * local, rot * Vec3::Forward());
    }
    // With z at 1, scaling by nearClipPlane puts the origin exactly on the near plane, also for
    // points off the centre.
    Vec3 dir{nx * h.x, ny * h.y, 1.0f};
    return Ray(t.position() + rot * (dir * nearClipPlane), rot * dir);
}

// Copies what it needs from the camera, so it must be built again once the camera moves or its
// settings or the screen change.
ScreenProjection::ScreenProjection(const Camera& cam)
    : eye(cam.transform().position()),
      toCamera(Quat::Inverse(cam.transform().rotation())),
      size(cam.pixelSize()),
      half(HalfExtents(cam)),
      orthographic(cam.orthographic) {}

Vec3 ScreenProjection::operator()(Vec3 worldPoint) const {
    Vec3 local = toCamera * (worldPoint - eye);
    float nx, ny;
    if (orthographic) {
        nx = local.x / half.x;
        ny = local.y / half.y;
    } else {
        // A point on the camera's plane has no screen position; keep it finite.
        float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
        // Behind the camera z is negative and the result is mirrored through the centre, so
        // callers must check the sign of the returned z before using x and y.
        nx = local.x / (z * half.x);
        ny = local.y / (z * half.y);
    }
    return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const { return ScreenProjection(*this)(worldPoint); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    Vec2 size = pixelSize();
    float nx = size.x > 0 ? screenPoint.x / size.x * 2.0f - 1.0f : 0.0f;
    float ny = size.y > 0 ? screenPoint.y / size.y * 2.0f - 1.0f : 0.0f;
    Vec2 h = HalfExtents(*this);
    float z = screenPoint.z;
    // In perspective the offset grows with depth, so at z = 0 every screen point lands on the
    // camera's own position.
    Vec3 local = orthographic ? Vec3{nx * h.x, ny * h.y, z} : Vec3{nx * h.x * z, ny * h.y * z, z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

namespace {

// Asked for from many places each frame; the answer only changes with a tag or a switch.
struct MainCameraCache {
    explicit MainCameraCache(World&) {}
    Ref<Camera> camera;
    uint64_t epoch = 0;
};

// Disabled cameras and those on inactive objects are passed over, so a later tagged camera can
// take their place.
Camera* Search(World& world) {
    for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : o->GetComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

Camera* Camera::Main(World& world) {
    auto& cache = world.Service<MainCameraCache>();
    // A null result is kept too, so a World without a main camera is not searched again until the
    // epoch changes.
    if (cache.epoch == world.lookupEpoch()) return cache.camera.get();
    Camera* found = Search(world);
    cache.camera = found;
    cache.epoch = world.lookupEpoch();
    return found;
}

}  // namespace engine
