// Rocks its object from side to side about the world z axis, on game time.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class PingAnimation : public engine::Behaviour {
  public:
    // Multiplies game time in seconds inside the sine.
    float speed = 2.0f;
    // Degrees.
    float amplitude = 30.0f;

    void Update() override;
};

}  // namespace game
