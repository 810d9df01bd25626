// Swings a meme's two legs back and forth in opposite phase, for ever, with tweens.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class LegSwing : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> leftLeg;
    engine::Ref<engine::Transform> rightLeg;
    // One full swing from one extreme to the other.
    float swingDuration = 1.0f;

    void Start() override { SwingLegs(); }

  private:
    void SwingLegs();
};

}  // namespace game
