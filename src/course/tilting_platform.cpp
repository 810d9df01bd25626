// The tilter's late step: the end checks on the raw quaternion component, then a turn of at
// most speed × frame time degrees toward each orientation whose flag is up.
#include "course/tilting_platform.hpp"

#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TiltingPlatform::LateUpdate() {
    float engine::Quat::*const c = watched();
    engine::Transform& tr = transform();
    if (tr.rotation().*c >= rot.*c) {
        isCheckStart = false;
        TimeOutBack();
    }
    if (tr.rotation().*c <= rot2.*c) {
        isCheckBack = false;
        TimeOutStart();
    }
    const float step = speed * world().time().deltaTime;
    if (isCheckStart) tr.SetRotation(engine::Quat::RotateTowards(tr.rotation(), rot, step));
    if (isCheckBack) tr.SetRotation(engine::Quat::RotateTowards(tr.rotation(), rot2, step));
}

// While the platform rests at an end a wait starts every frame; each only raises its flag.
void TiltingPlatform::TimeOutStart() {
    StartRoutine(TimeOut(&TiltingPlatform::isCheckStart));
}
void TiltingPlatform::TimeOutBack() {
    StartRoutine(TimeOut(&TiltingPlatform::isCheckBack));
}

engine::Routine TiltingPlatform::TimeOut(bool TiltingPlatform::*flag) {
    co_await engine::WaitSeconds{timer};
    this->*flag = true;
}

}  // namespace game
