// The carrier: a trigger volume on a platform that makes the player's character ride along
// while it stands inside.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class PlayerTrigger : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
