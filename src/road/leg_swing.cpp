#include "road/leg_swing.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/scene/world.hpp"

namespace game {

using engine::mathf::kDeg2Rad;
using engine::mathf::kPi;

float LegSwing::PitchAt(float seconds, float swingDuration) {
    if (swingDuration <= 0) return kAmplitude;
    float half = swingDuration * 0.5f;
    // Out to the first side, eased in and out...
    if (seconds < half) return kAmplitude * 0.5f * (1.0f - std::cos(kPi * seconds / half));
    // ...then side to side: an eased swing each way is a cosine.
    return kAmplitude * std::cos(kPi * std::fmod(seconds - half, 2 * swingDuration) / swingDuration);
}

float LegSwing::Advance(float& elapsed, float dt, float swingDuration) {
    elapsed += dt;
    // Keeps the phase exact in a long run; the swing repeats every two durations. A figure
    // nobody watched may come back many swings on at once.
    if (float half = swingDuration * 0.5f, cycle = 2 * swingDuration;
        swingDuration > 0 && elapsed >= half + cycle)
        elapsed = elapsed - cycle < half + cycle ? elapsed - cycle
                                                 : half + std::fmod(elapsed - half, cycle);
    return PitchAt(elapsed, swingDuration);
}

void LegSwing::Turn(float pitch, engine::Transform* left, engine::Transform* right) {
    float half = pitch * 0.5f * kDeg2Rad;
    float s = std::sin(half), c = std::cos(half);
    if (left) left->SetLocalRotation({s, 0, 0, c});
    if (right) right->SetLocalRotation({-s, 0, 0, c});
}

void LegSwing::LateUpdate() {
    Pose(elapsed_, world().time().deltaTime, swingDuration, leftLeg.get(), rightLeg.get());
}

}  // namespace game
