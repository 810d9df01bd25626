// The wheel turns in the physics step, by the step's share of its speed.
#include "content/main_level/wheel_rotate.hpp"

#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void WheelRotate::FixedUpdate() {
    float step = kDegreesPerSecond * world().time().fixedDeltaTime;
    transform().Rotate(engine::Vec3{step, 0, 0}, engine::Space::Self);
}

}  // namespace game
