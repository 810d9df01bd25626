// Poses a character built from primitives after its animator's state: a bob and swinging limbs
// while running, tucked legs in a jump, lying down after a knock, an arm swing for an attack.
// Our animator drives no skeleton, so this is what makes its states visible.
#pragma once
#include <cmath>
#include <vector>

#include "engine/core/quat.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class Animator;
}

namespace content {

class CharacterPose : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> animator;
    // Tilted and bobbed as a whole; the limbs are pivots at the shoulders and hips.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> leftArm, rightArm, leftLeg, rightLeg;
    // Grips of held items, swung with the right arm.
    std::vector<engine::Ref<engine::Transform>> grips;
    // Steps per second at a speed of 1 unit per second.
    float stridesPerUnit = 0.35f;

    void LateUpdate() override;

  private:
    enum Part { kBody, kLeftLeg, kRightLeg, kLeftArm, kRightArm, kParts };
    // A part's turn about its pitch axis, the last one worked out kept: most frames repeat it.
    engine::Quat Pitch(int part, float degrees);

    float phase_ = 0;
    struct Pitched {
        float degrees;
        engine::Quat q;
    };
    Pitched pitched_[kParts] = {{NAN, {}}, {NAN, {}}, {NAN, {}}, {NAN, {}}, {NAN, {}}};
};

}  // namespace content
