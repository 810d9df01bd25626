// Swings a figure's two legs back and forth in opposite phase, for ever: half a swing out to
// one side, then an eased swing from side to side. Worked out from the time each frame, one
// cosine for both legs; the memes' own pose does the same through Pose.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class LegSwing : public engine::Behaviour {
  public:
    // Degrees either side of straight down.
    static constexpr float kAmplitude = 30.0f;

    engine::Ref<engine::Transform> leftLeg;
    engine::Ref<engine::Transform> rightLeg;
    // One full swing from one extreme to the other.
    float swingDuration = 1.0f;

    void LateUpdate() override;

    // The left leg's pitch `seconds` into the swing; the right leg's is its opposite.
    static float PitchAt(float seconds, float swingDuration);
    // Moves the swing's clock `elapsed` on by `dt`, any amount, and gives the left leg's pitch.
    static float Advance(float& elapsed, float dt, float swingDuration);
    // Turns the legs (either may be null) to a left-leg pitch, the right one opposite.
    static void Turn(float pitch, engine::Transform* left, engine::Transform* right);
    // Advance, then Turn.
    static void Pose(float& elapsed, float dt, float swingDuration, engine::Transform* left,
                     engine::Transform* right) {
        Turn(Advance(elapsed, dt, swingDuration), left, right);
    }

  private:
    float elapsed_ = 0;
};

}  // namespace game
