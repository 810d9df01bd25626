/*
 * Sorts a bounding sphere into unseen, far or near for the main camera. The first query of a frame
 * refreshes the stored frustum, eye and squared near distance, and later queries in that frame
 * share them. The frustum is rebuilt only when an input of the view changed, while the near
 * distance is read again at each refresh.
 */
#include "content/catalogue/figure_sight.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/info_display_manager.hpp"

namespace content {

namespace {

// Where the labels stop showing when no label manager says otherwise.
constexpr float kDefaultNear = 30.0f;

}  // namespace

bool FigureSight::From::Same(const From& o) const {
    const engine::Vec3 &p = position, &q = o.position;
    const engine::Quat &r = rotation, &u = o.rotation;
    return camera == o.camera && p.x == q.x && p.y == q.y && p.z == q.z && r.x == u.x &&
           r.y == u.y && r.z == u.z && r.w == u.w && fieldOfView == o.fieldOfView &&
           orthographicSize == o.orthographicSize && nearClip == o.nearClip &&
           farClip == o.farClip && aspect == o.aspect && orthographic == o.orthographic;
}

void FigureSight::Refresh() {
    frame_ = world_.time().frameCount;
    engine::Camera* cam = engine::Camera::Main(world_);
    if (!cam) {
        frustum_.reset();
        from_ = {};
        return;
    }
    const engine::Transform& t = cam->transform();
    From from{cam,
              t.position(),
              t.rotation(),
              cam->fieldOfView,
              cam->orthographicSize,
              cam->nearClipPlane,
              cam->farClipPlane,
              cam->aspect(),
              cam->orthographic};
    // The empty frustum covers the first refresh and a camera's return after a spell without one.
    if (!frustum_ || !from.Same(from_)) {
        from_ = from;
        frustum_.emplace(cam->projectionMatrix() * cam->worldToCameraMatrix());
        eye_ = from.position;
    }
    const game::InfoDisplayManager* labels = game::InfoDisplayManager::Instance(world_);
    float near = labels ? labels->activationDistance : kDefaultNear;
    nearSq_ = near * near;
}

FigureSight::Seen FigureSight::Of(engine::Vec3 centre, float radius) {
    if (frame_ != world_.time().frameCount) Refresh();
    if (!frustum_) return Seen::Near;
    if (!frustum_->IntersectsSphere(centre, radius)) return Seen::No;
    float reach = (centre - eye_).Magnitude() - radius;
    // The sign is tested before the square: with the eye 10 from the centre of a sphere of radius
    // 50, reach is -40, and its square 1600 would pass for far against a near distance of 30
    // (900).
    return reach <= 0 || reach * reach <= nearSq_ ? Seen::Near : Seen::Far;
}

}  // namespace content
