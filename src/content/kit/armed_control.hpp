// Shows a control only while the character holds a weapon: the attack control, which does
// nothing with empty hands.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {
class ThirdPersonController;
}

namespace content {

class ArmedControl : public engine::Behaviour {
  public:
    engine::Ref<game::ThirdPersonController> character;
    // Not the object this component is on, which must stay active to keep watching.
    engine::Ref<engine::GameObject> control;

    void LateUpdate() override;
};

}  // namespace content
