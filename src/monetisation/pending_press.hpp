// Controls the pause menu hands back on resume: a press made before the pause must not fire
// after it. The character's input record implements it, so the pause needs nothing of the player.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class PendingPress : public engine::Behaviour {
  public:
    virtual void DropPendingPress() = 0;
};

}  // namespace game
