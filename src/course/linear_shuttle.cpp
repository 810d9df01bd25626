// The shuttle's late step: the end checks first, so a platform placed on a bound rests before
// it moves; then the moves, each on its own flag, given in the object's own frame.
#include "course/linear_shuttle.hpp"

#include "engine/core/mathf.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LinearShuttle::LateUpdate() {
    const Track t = track();
    engine::Transform& tr = transform();
    if (tr.position().*t.coordinate >= t.max) {
        isCheckStart = false;
        TimeOutBack();
    }
    if (tr.position().*t.coordinate <= t.min) {
        isCheckBack = false;
        TimeOutStart();
    }
    const float step = speed * world().time().deltaTime;
    // Self space turns the world direction by the rotation once more; the level is laid out
    // for that, so it stays.
    if (isCheckStart) {
        ClampInto(t);
        tr.Translate(t.direction * step, engine::Space::Self);
    }
    if (isCheckBack) {
        ClampInto(t);
        tr.Translate(t.direction * -step, engine::Space::Self);
    }
}

void LinearShuttle::ClampInto(const Track& t) {
    engine::Transform& tr = transform();
    engine::Vec3 p = tr.position();
    p.*t.coordinate = engine::mathf::Clamp(p.*t.coordinate, t.min, t.max);
    tr.SetPosition(p);
}

// While the platform rests at an end a wait starts every frame; each only raises its flag.
void LinearShuttle::TimeOutStart() {
    StartRoutine(TimeOut(&LinearShuttle::isCheckStart));
}
void LinearShuttle::TimeOutBack() {
    StartRoutine(TimeOut(&LinearShuttle::isCheckBack));
}

engine::Routine LinearShuttle::TimeOut(bool LinearShuttle::*flag) {
    co_await engine::WaitSeconds{timer};
    this->*flag = true;
}

LinearShuttle::Track AirMove::track() const {
    return {&engine::Vec3::z, minZ.z, maxZ.z, transform().forward()};
}

LinearShuttle::Track PlatformMove::track() const {
    return {&engine::Vec3::x, minX.x, maxX.x, transform().right()};
}

LinearShuttle::Track PlatformVertical::track() const {
    return {&engine::Vec3::y, minY.y, maxY.y, transform().up()};
}

}  // namespace game
