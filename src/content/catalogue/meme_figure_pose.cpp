#include "content/catalogue/meme_figure_pose.hpp"

#include <cmath>

#include "content/catalogue/figure_sight.hpp"
#include "engine/core/quat.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "road/leg_swing.hpp"
#include "road/moving_object.hpp"

namespace content {

namespace {

// Asks for an object's cache lines ahead of use: a crowd's figures are far apart in memory, and
// the hips, the frame and the unit then arrive together instead of one miss after another.
void Prefetch(const void* object, size_t bytes) {
    const char* p = static_cast<const char*>(object);
    for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(p + at);
}

}  // namespace

void MemeFigurePose::Start() {
    unit_ = gameObject().GetComponent<game::MovingObject>();
    frame_ = frame.get();
    hips_[0] = leftHip.get();
    hips_[1] = rightHip.get();
    for (size_t i = 0; i < thighs.size() && i < 2; ++i) thighs_[i] = thighs[i].get();
    contact_ = contact.get();
    sight_ = &world().Service<FigureSight>();
    stagger_ = static_cast<int>(handle().index % kFarEvery);
}

bool MemeFigurePose::Due() {
    // Room for the figure's width and its trimmings around the column it stands in.
    constexpr float kMargin = 1.5f;
    const float half = 0.5f * height;
    engine::Vec3 centre = transform().position() + engine::Vec3{0, half, 0};
    switch (sight_->Of(centre, half + kMargin)) {
        case FigureSight::Seen::No: return false;
        case FigureSight::Seen::Near: return true;
        case FigureSight::Seen::Far: break;
    }
    return (world().time().frameCount + stagger_) % kFarEvery == 0;
}

void MemeFigurePose::LateUpdate() {
    engine::Transform* f = frame_;
    game::MovingObject* unit = unit_;
    if (!f || !unit) return;
    pending_ += world().time().deltaTime;
    if (posed_ && !Due()) return;
    const float dt = pending_;
    pending_ = 0;
    for (engine::Transform* t : hips_)
        if (t) Prefetch(t, sizeof(engine::Transform));
    Prefetch(f, sizeof(engine::Transform));
    Prefetch(&unit->hasReachedTarget, 1);
    const float pitch = game::LegSwing::Advance(swing_, dt, swingDuration);
    if (!posed_ || pitch != pitch_) game::LegSwing::Turn(pitch, hips_[0], hips_[1]);
    pitch_ = pitch;
    bool seated = unit->hasReachedTarget && !unit->isPingSteal &&
                  gameObject().tag == game::MovingObject::kTagSeated;
    float lift = 0;
    if (seated) {
        lift = -sitDrop;
    } else if (!unit->hasReachedTarget) {
        // Two bounces per leg swing, in step with the hips.
        phase_ += dt * 2.0f;
        phase_ -= std::floor(phase_);
        lift = 0.06f * std::fabs(std::sin(6.2831853f * phase_));
    }
    // The shadow and the thighs change only with the unit's state.
    const bool carried = unit->isPingSteal;
    if (carried != lastCarried_ || !posed_)
        if (engine::ContactShadow* c = contact_) {
            if (contactStrength_ < 0) contactStrength_ = c->strength;
            c->strength = carried ? 0 : contactStrength_;
        }
    // Unchanged poses are left alone, so a still meme marks nothing as moved. Only the pose
    // moves the frame, so what it set last tells without reading the frame back.
    if (!posed_ || lift != lift_) f->SetLocalPosition({0, lift, 0});
    lift_ = lift;
    if (seated != lastSeated_ || !posed_) {
        static const engine::Quat kSitting = engine::Quat::Euler(-80.0f, 0, 0);
        const engine::Quat thigh = seated ? kSitting : engine::Quat::Identity();
        for (engine::Transform* tr : thighs_)
            if (tr && tr->localRotation() != thigh)
                tr->SetLocalRotation(thigh);
    }
    posed_ = true;
    lastSeated_ = seated;
    lastCarried_ = carried;
}

}  // namespace content
