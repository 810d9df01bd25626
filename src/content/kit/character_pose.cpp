/*
 * Each late update reads the animator's state and speed, turns them into a few pitch angles and a
 * lift, and writes these to the body, limbs and held items. Pitch keeps the last rotation for each
 * part, and Turn skips transforms that already have it.
 */
#include "content/kit/character_pose.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/quat.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

constexpr float kTau = 6.2831853f;

// Unchanged poses are left alone: a character standing still marks no limb as moved.
void Turn(engine::Transform& t, engine::Quat q) {
    if (t.localRotation() != q) t.SetLocalRotation(q);
}

void Swing(engine::Ref<engine::Transform>& limb, engine::Quat q) {
    if (engine::Transform* t = limb.get()) Turn(*t, q);
}

}  // namespace

void CharacterPose::LateUpdate() {
    engine::Animator* anim = animator.get();
    engine::Transform* model = body.get();
    if (!anim || !model) return;
    float dt = world().time().deltaTime;
    engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo();
    float speed = std::fabs(anim->GetFloat("Speed"));

    // Everything starts at zero each frame, so a branch sets only what it needs and limbs
    // straighten once a state ends.
    float lift = 0, tilt = 0, arms = 0, legs = 0, attack = 0;
    if (state.IsName("Fall")) {
        tilt = -80;
    } else if (state.IsName("Jump")) {
        legs = 35;
        arms = -150;
    } else if (state.IsName("Attack")) {
        // Up and over, then down in front.
        float t = engine::mathf::Clamp01(state.normalizedTime);
        // Rises to -160 degrees at t = 0.3, passes -45 at 0.65 and ends at 70.
        attack = t < 0.3f ? -160 * (t / 0.3f) : -160 + 230 * ((t - 0.3f) / 0.7f);
    } else if (speed > 0.1f) {
        // The phase counts strides and is wrapped to 0..1, so the sine keeps its precision in long
        // runs. At speed 4, it gains 1.4 per second.
        phase_ += dt * speed * stridesPerUnit;
        phase_ -= std::floor(phase_);
        float s = std::sin(kTau * phase_);
        lift = 0.08f * std::fabs(s);
        legs = 35 * s;
        arms = -35 * s;
        tilt = state.IsName("Drag") ? -5 : 8;
    } else {
        // Breathing.
        lift = 0.02f * std::sin(kTau * static_cast<float>(world().time().time) * 0.5f);
    }
    // Applies to standing and moving alike, replacing the running swing set above.
    if (state.IsName("Drag")) arms = -170;

    if (engine::Vec3 at{0, lift, 0}; !(model->localPosition() == at)) model->SetLocalPosition(at);
    Turn(*model, Pitch(kBody, tilt));
    Swing(leftLeg, Pitch(kLeftLeg, legs));
    Swing(rightLeg, Pitch(kRightLeg, -legs));
    Swing(leftArm, Pitch(kLeftArm, state.IsName("Drag") ? arms : -arms));
    const engine::Quat right = Pitch(kRightArm, attack != 0 ? attack : arms);
    Swing(rightArm, right);
    // Only the item in hand: the others are hidden.
    for (auto& grip : grips)
        if (grip && grip->gameObject().activeInHierarchy()) Swing(grip, right);
}

engine::Quat CharacterPose::Pitch(int part, float degrees) {
    Pitched& p = pitched_[part];
    // The slots start as NaN, which equals nothing, so the first call always computes.
    if (!(p.degrees == degrees)) p = {degrees, engine::Quat::Euler(degrees, 0, 0)};
    return p.q;
}

}  // namespace content
