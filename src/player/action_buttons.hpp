// The tap components of the three world-space action buttons over a meme: Buy, Sell and Steal.
// A tap through the camera on the button's collider runs the matching action of the character.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace game {

class ThirdPersonController;

// What the three buttons share: the character they act on and the tap that reaches it.
class ActionButton : public engine::Behaviour, public engine::PointerClickHandler {
  public:
    // Re-read at start as the controller found on the object this one is on.
    engine::Ref<ThirdPersonController> Player;

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

  protected:
    virtual void Act(ThirdPersonController& player) = 0;
};

// Buy.
class Button3d : public ActionButton {
  protected:
    void Act(ThirdPersonController& player) override;
};

class ButtonSell : public ActionButton {
  protected:
    void Act(ThirdPersonController& player) override;
};

class ButtonSteal : public ActionButton {
  protected:
    void Act(ThirdPersonController& player) override;
};

}  // namespace game
