// Lets the player press his own house's door button by stepping on it: the button itself only
// answers to bots.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {
class ButtonHouse;
}

namespace content {

class DoorPad : public engine::Behaviour {
  public:
    engine::Ref<game::ButtonHouse> button;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
