// Base of the controls a player operates (button, slider, toggle): the interactable switch.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
