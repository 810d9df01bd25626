// A decoration that spins about its own axes, in degrees per second of game time times speed.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class Rotate : public engine::Behaviour {
  public:
    float speed = 0;
    float rotX = 0;
    float rotY = 0;
    float rotZ = 0;

    void Update() override;
};

}  // namespace game
