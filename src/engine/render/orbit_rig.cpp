// Orbit rig axes, placement and obstacle avoidance.
#include "engine/render/orbit_rig.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void OrbitAxisHook::Set(std::function<float(const std::string&)> hook, const Object* owner) {
    hook_ = std::move(hook);
    ownerWorld_ = owner ? &owner->world() : nullptr;
    owner_ = owner ? owner->handle() : Handle{};
}

float OrbitAxisHook::Read(const std::string& axisName) const {
    bool ownerGone = ownerWorld_ && !ownerWorld_->Lookup(owner_);
    if (hook_ && !ownerGone) return hook_(axisName);
    return world_.Service<Input>().GetAxis(axisName);
}

void OrbitAxis::Update(float deltaTime, const OrbitAxisHook& hook) {
    if (inputAxisName.empty()) return;
    inputAxisValue = hook.Read(inputAxisName);
    float input = invertInput ? -inputAxisValue : inputAxisValue;
    if (!std::isfinite(input)) return;
    float step = speedMode == AxisSpeedMode::MaxSpeed ? input * speed * deltaTime : input * speed;
    float v = value + step;
    if (wrap && maxValue > minValue)
        v = minValue + mathf::Repeat(v - minValue, maxValue - minValue);
    else
        v = mathf::Clamp(v, minValue, maxValue);
    value = v;
}

OrbitRig::OrbitRig() {
    horizontalAxis.wrap = true;
    verticalAxis.value = 20;
    verticalAxis.minValue = -20;
    verticalAxis.maxValue = 70;
    // Dragging up looks up, as if pulling the view along with the finger.
    verticalAxis.invertInput = true;
}

Vec3 OrbitRig::pivot() const {
    Transform* t = follow.get();
    return (t ? t->position() : transform().position()) + targetOffset;
}

Vec3 OrbitRig::DesiredPosition() const {
    Quat orbit = Quat::Euler(verticalAxis.value, horizontalAxis.value, 0);
    return pivot() - orbit * Vec3::Forward() * distance;
}

void OrbitRig::LateUpdate() { Step(world().time().deltaTime); }

void OrbitRig::Step(float deltaTime) {
    const OrbitAxisHook& hook = world().Service<OrbitAxisHook>();
    horizontalAxis.Update(deltaTime, hook);
    verticalAxis.Update(deltaTime, hook);

    Vec3 center = pivot();
    // The camera looks along the orbit's forward, straight at the pivot.
    Quat look = Quat::Euler(verticalAxis.value, horizontalAxis.value, 0);
    Vec3 position = center - look * Vec3::Forward() * distance;
    Vec3 toCamera = position - center;
    float reach = toCamera.Magnitude();
    if (avoidObstacles && reach > 1e-4f) {
        if (auto* physics = world().FindService<Physics>()) {
            RaycastHit hit;
            Vec3 dir = toCamera / reach;
            if (physics->Raycast(center, dir, hit, reach + obstacleMargin, obstacleMask)) {
                float d = std::fmax(std::fmin(hit.distance - obstacleMargin, reach), std::fmin(minDistance, reach));
                position = center + dir * d;
            }
        }
    }
    if (Camera* cam = camera ? camera.get() : Camera::Main(world()))
        cam->transform().SetPositionAndRotation(position, look);
}

}  // namespace engine
