#include "content/catalogue/figure_sight.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/info_display_manager.hpp"

namespace content {

namespace {

// Where the labels stop showing when no label manager says otherwise.
constexpr float kDefaultNear = 30.0f;

}  // namespace

void FigureSight::Refresh() {
    frame_ = world_.time().frameCount;
    engine::Camera* cam = engine::Camera::Main(world_);
    if (!cam) {
        frustum_.reset();
        return;
    }
    frustum_.emplace(cam->projectionMatrix() * cam->worldToCameraMatrix());
    eye_ = cam->transform().position();
    const game::InfoDisplayManager* labels = game::InfoDisplayManager::Instance(world_);
    float near = labels ? labels->activationDistance : kDefaultNear;
    nearSq_ = near * near;
}

FigureSight::Seen FigureSight::Of(engine::Vec3 centre, float radius) {
    if (frame_ != world_.time().frameCount) Refresh();
    if (!frustum_) return Seen::Near;
    if (!frustum_->IntersectsSphere(centre, radius)) return Seen::No;
    float reach = (centre - eye_).Magnitude() - radius;
    return reach <= 0 || reach * reach <= nearSq_ ? Seen::Near : Seen::Far;
}

}  // namespace content
