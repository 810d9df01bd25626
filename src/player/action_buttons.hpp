// The tap components of the three world-space action buttons over a meme: Buy, Sell and Steal.
// A tap through the camera on the button's collider runs the matching action of the character.
// Each button also remembers where it was seen over the last moments, so that ActionTapGrace can
// take a tap that lands just after the button walked on with its meme or was hidden.
#pragma once
#include <deque>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "player/third_person_controller.hpp"

namespace game {

class MovingObject;

// What the three buttons share: the character they act on and the tap that reaches it.
class ActionButton : public engine::Behaviour, public engine::PointerClickHandler {
  public:
    // Re-read at start as the controller found on the object this one is on.
    engine::Ref<ThirdPersonController> Player;

    // Where the button was drawn on the screen, and over which meme.
    struct Seen {
        engine::Vec2 min, max;
        double realTime = 0;
        engine::Ref<MovingObject> meme;
    };
    // How long a sighting is kept.
    static constexpr double kKeepSeconds = 1.0;

    void Start() override;
    void Update() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    virtual MemeAction action() const = 0;
    const std::deque<Seen>& seen() const { return _seen; }

  private:
    std::deque<Seen> _seen;
};

// Buy.
class Button3d : public ActionButton {
  public:
    MemeAction action() const override { return MemeAction::Buy; }
};

class ButtonSell : public ActionButton {
  public:
    MemeAction action() const override { return MemeAction::Sell; }
};

class ButtonSteal : public ActionButton {
  public:
    MemeAction action() const override { return MemeAction::Steal; }
};

// On the buttons' holder, which stays active: a press that hits no button but lands where one
// of them was seen within `graceSeconds` is this component's, and its click acts on the meme
// that button was over.
class ActionTapGrace : public engine::Behaviour,
                       public engine::PressClaimer,
                       public engine::PointerClickHandler {
  public:
    std::vector<engine::Ref<ActionButton>> buttons;
    float graceSeconds = 0.3f;

    void Start() override;
    bool ClaimsPress(engine::Vec2 screenPoint) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

  private:
    engine::Ref<ActionButton> _button;
    engine::Ref<MovingObject> _meme;
};

}  // namespace game
