// A wheel that turns backwards about its own x axis, 4 degrees per second of game time.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class WheelRotate : public engine::Behaviour {
  public:
    static constexpr float kDegreesPerSecond = -4.0f;

    void FixedUpdate() override;
};

}  // namespace game
