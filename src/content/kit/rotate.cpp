// Per-frame spin on scaled time, so it stands still while the game is paused.
#include "content/kit/rotate.hpp"

#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Rotate::Update() {
    engine::Vec3 step = engine::Vec3{rotX, rotY, rotZ} * speed * world().time().deltaTime;
    transform().Rotate(step, engine::Space::Self);
}

}  // namespace game
