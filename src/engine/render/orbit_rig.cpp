// Orbit rig axes, placement and obstacle avoidance.
#include "engine/render/orbit_rig.hpp"

#include <cmath>
#include <utility>

#include "engine/camera/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void OrbitAxisHook::Set(std::function<float(const std::string&)> hook, const Object* owner) {
    hook_ = std::move(hook);
    // The world is kept beside the handle because Read asks it whether the owner still exists.
    // Without an owner this stays null and the hook runs until it is replaced or reset.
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
    // A NaN added to value would stay there through all later steps, so such a frame leaves the
    // axis where it was.
    if (!std::isfinite(input)) return;
    float step = speedMode == AxisSpeedMode::MaxSpeed ? input * speed * deltaTime : input * speed;
    float v = value + step;
    // Wraps the offset from minValue: in -180..180, a value of 190 is 370 above the minimum, which
    // repeats to 10 and gives -170. An empty range is left to the clamp.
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
    // The orbit's forward runs from the camera to the pivot, hence the subtraction.
    return pivot() - orbit * Vec3::Forward() * distance;
}

void OrbitRig::LateUpdate() { Step(world().time().deltaTime); }

Vec3 OrbitRig::FollowedPivot(float deltaTime) {
    Vec3 goal = pivot();
    // A jump such as the trip home is followed at once, not swept across the level.
    bool jumped = (goal - _pivot).Magnitude() > snapDistance;
    if (!_smoothing || followSmoothTime <= 0 || jumped) {
        _pivot = goal;
        // The old speed is dropped, or the next smoothed step would carry on with it.
        _pivotVelocity = {};
    } else if (deltaTime > 0) {
        _pivot = {mathf::SmoothDamp(_pivot.x, goal.x, _pivotVelocity.x, followSmoothTime, deltaTime),
                  mathf::SmoothDamp(_pivot.y, goal.y, _pivotVelocity.y, followSmoothTime, deltaTime),
                  mathf::SmoothDamp(_pivot.z, goal.z, _pivotVelocity.z, followSmoothTime, deltaTime)};
    }
    return _pivot;
}

// Casts one ray from the pivot and one from each body probe, and keeps the shortest result. Rays
// run obstacleMargin past reach so that a wall just behind the camera counts too: with reach 6 and
// margin 0.2, a hit at 6.1 gives 5.9.
float OrbitRig::ClearDistance(Vec3 center, Vec3 dir, float reach) const {
    auto* physics = world().FindService<Physics>();
    if (!avoidObstacles || !physics || reach <= 1e-4f) return reach;
    auto probe = [&](Vec3 from) {
        RaycastHit hit;
        if (physics->Raycast(from, dir, hit, reach + obstacleMargin, obstacleMask))
            return std::fmin(reach, hit.distance - obstacleMargin);
        return reach;
    };
    float clear = probe(center);
    // The body pulls the camera in only so far: closer than that, a wall right behind the
    // character would put the camera inside its head.
    float bodyFloor = std::fmin(clear, reach * kBodyFloorShare);
    for (float below : bodyProbes) clear = std::fmin(clear, std::fmax(probe(center - Vec3{0, below, 0}), bodyFloor));
    // minDistance takes precedence over an obstacle, but does not push the camera out beyond
    // reach.
    return std::fmax(clear, std::fmin(minDistance, reach));
}

// Starts at the player's pitch and climbs in kLiftStep degrees only when that view is too short,
// below 3.6 for a distance of 6. It stops at the first pitch that reaches this share, and failing
// that returns the one with the longest clear way.
float OrbitRig::LiftedPitch(Vec3 center, float yaw, float pitch) {
    if (liftMaxPitch <= pitch) return pitch;
    LiftQuery query{center, yaw, pitch, distance, liftMaxPitch, bodyProbes, avoidObstacles, obstacleMask};
    // The query must match exactly, so a moving pivot or turning axis searches again at once.
    // Requiring _smoothing makes ResetSmoothing discard the kept answer as well.
    if (_smoothing && query == _liftQuery && _sinceLiftSearch < kLiftRecheckSeconds) return _liftPitch;
    _liftQuery = std::move(query);
    _sinceLiftSearch = 0;
    auto dirAt = [&](float p) { return -(Quat::Euler(p, yaw, 0) * Vec3::Forward()); };
    float best = ClearDistance(center, dirAt(pitch), distance);
    _unliftedClear = best;
    float bestPitch = pitch;
    if (best < distance * kLiftBelowShare)
        for (float p = pitch + kLiftStep; p <= liftMaxPitch + 1e-3f; p += kLiftStep) {
            float d = ClearDistance(center, dirAt(p), distance);
            // The small margin keeps the lower pitch when a steeper one gains practically nothing.
            if (d > best + 1e-3f) {
                best = d;
                bestPitch = p;
            }
            if (d >= distance * kLiftBelowShare) break;
        }
    _liftPitch = bestPitch;
    return bestPitch;
}

void OrbitRig::Step(float deltaTime) {
    const OrbitAxisHook& hook = world().Service<OrbitAxisHook>();
    horizontalAxis.Update(deltaTime, hook);
    verticalAxis.Update(deltaTime, hook);

    Vec3 center = FollowedPivot(deltaTime);
    float yaw = horizontalAxis.value;
    _sinceLiftSearch += deltaTime;
    // Cleared before LiftedPitch, which fills it only when it really searches. On a kept answer it
    // stays -1, and the distance is measured below instead of reusing an earlier frame's.
    _unliftedClear = -1;
    // Only the extra pitch is eased; the player's own pitch takes effect in the same frame.
    float lift = LiftedPitch(center, yaw, verticalAxis.value) - verticalAxis.value;
    if (!_smoothing || liftSmoothTime <= 0) {
        _lift = lift;
        _liftVelocity = 0;
    } else if (deltaTime > 0) {
        _lift = mathf::SmoothDamp(_lift, lift, _liftVelocity, liftSmoothTime, deltaTime);
    }
    // The camera looks along the orbit's forward, straight at the pivot.
    Quat look = Quat::Euler(verticalAxis.value + _lift, yaw, 0);
    Vec3 dir = -(look * Vec3::Forward());
    // Straight at the player's pitch, this frame's search has measured the way already.
    float goal = _lift == 0 && _unliftedClear >= 0 ? _unliftedClear : ClearDistance(center, dir, distance);
    // In at once, so nothing stands between; out again gently, so the view does not jump.
    if (!_smoothing || goal <= _distance || pullOutSmoothTime <= 0) {
        _distance = goal;
        _distanceVelocity = 0;
    } else {
        _distance = mathf::SmoothDamp(_distance, goal, _distanceVelocity, pullOutSmoothTime, deltaTime);
    }
    // Set last, so the first step after a reset puts pivot, lift and distance right at their goals
    // and later steps ease from there.
    _smoothing = true;
    Vec3 position = center + dir * _distance + shake;
    if (Camera* cam = camera ? camera.get() : Camera::Main(world()))
        cam->transform().SetPositionAndRotation(position, look);
}

}  // namespace engine
