// The two character buttons of the menu: the choice goes to the preference store ("Pers").
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/scene/behaviour.hpp"

namespace game {

class ChangePerson : public engine::Behaviour {
  public:
    // The last choice made.
    int8_t numPers = 0;

    void Person1();
    void Person2();
    // "Person1", "Person2" for scene bindings.
    bool Invoke(std::string_view operation) override;
};

}  // namespace game
