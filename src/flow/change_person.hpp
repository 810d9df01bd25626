// The two character buttons of the menu: the choice goes to the preference store ("Pers").
#pragma once
#include <cstdint>

#include "engine/scene/behaviour.hpp"

namespace game {

class ChangePerson : public engine::Behaviour {
  public:
    // The last choice made.
    int8_t numPers = 0;

    void Person1();
    void Person2();
};

}  // namespace game
