#include "road/ping_animation.hpp"

#include <cmath>

#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PingAnimation::Update() {
    // Any tilt about x and y is overwritten: the rock is about world z only.
    double angle = amplitude * std::sin(world().time().time * speed);
    transform().SetRotation(engine::Quat::Euler(0.0f, 0.0f, static_cast<float>(angle)));
}

}  // namespace game
