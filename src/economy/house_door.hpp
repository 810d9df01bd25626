// A house's door as the base sees it: a rebirth lengthens its lock, a helper checks it is open.
// The door button implements it, so the base needs nothing of the rivals.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class HouseDoor : public engine::Behaviour {
  public:
    // The lock after every press; the rebirth lengthens it on the player's house.
    float countdownTime = 60.0f;
    bool isDoorOpen = false;
};

}  // namespace game
