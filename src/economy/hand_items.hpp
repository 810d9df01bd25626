// What the shop asks of whoever holds its items: equip one, show it again, put it away.
// The player's character implements it, so the shop needs nothing of the player.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class HandItems : public engine::Behaviour {
  public:
    // Item `numSword` of type `isTypeItem` in hand.
    virtual void SetHandSword(int numSword, int isTypeItem) = 0;
    virtual void TakeHandSword(int num) = 0;
    virtual void ClearHandSword(int num) = 0;
};

}  // namespace game
