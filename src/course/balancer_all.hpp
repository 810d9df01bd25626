// A platform that spins without end by fixed Euler angles every frame, not every second, so
// its rate follows the frame rate and a paused game does not stop it.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class BalancerAll : public engine::Behaviour {
  public:
    // Degrees per frame about the object's own axes.
    float px = 0.0f;
    float py = 0.0f;
    float pz = 0.0f;

    void LateUpdate() override;
};

}  // namespace game
