#include "content/catalogue/figure_poser.hpp"

#include <cmath>

#include "content/catalogue/meme_figure_pose.hpp"
#include "engine/core/quat.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "road/leg_swing.hpp"
#include "road/moving_object.hpp"

namespace content {

namespace {

// How far ahead in the list the next figures' memory is asked for.
constexpr size_t kAhead = 6;

void Prefetch(const void* object) {
    if (object) __builtin_prefetch(object);
}

}  // namespace

void FigurePoser::Add(MemeFigurePose& pose) {
    if (pose.poserSlot >= 0) return;
    auto* unit = pose.gameObject().GetComponent<game::MovingObject>();
    engine::Transform* frame = pose.frame.get();
    if (!unit || !frame) return;
    Figure f{};
    f.owner = &pose;
    f.root = &pose.transform();
    f.frame = frame;
    f.hips[0] = pose.leftHip.get();
    f.hips[1] = pose.rightHip.get();
    for (size_t i = 0; i < pose.thighs.size() && i < 2; ++i) f.thighs[i] = pose.thighs[i].get();
    f.unit = unit;
    f.contact = pose.contact.get();
    f.half = 0.5f * pose.height;
    f.swingDuration = pose.swingDuration;
    f.sitDrop = pose.sitDrop;
    f.swing = pose.kept.swing;
    f.phase = pose.kept.phase;
    f.contactStrength = pose.kept.contactStrength;
    f.stagger = static_cast<uint8_t>(pose.handle().index % kFarEvery);
    pose.poserSlot = static_cast<int>(figures_.size());
    figures_.push_back(f);
}

void FigurePoser::Remove(MemeFigurePose& pose) {
    const int at = pose.poserSlot;
    if (at < 0 || static_cast<size_t>(at) >= figures_.size() || figures_[size_t(at)].owner != &pose) return;
    const Figure& f = figures_[size_t(at)];
    pose.kept = {f.swing, f.phase, f.contactStrength};
    figures_[size_t(at)] = figures_.back();
    figures_[size_t(at)].owner->poserSlot = at;
    figures_.pop_back();
    pose.poserSlot = -1;
}

bool FigurePoser::Due(const Figure& f, long frame) {
    if (!f.posed) return true;
    // Room for the figure's width and its trimmings around the column it stands in.
    constexpr float kMargin = 1.5f;
    engine::Vec3 centre = f.root->position() + engine::Vec3{0, f.half, 0};
    switch (sight_.Of(centre, f.half + kMargin)) {
        case FigureSight::Seen::No: return false;
        case FigureSight::Seen::Near: return true;
        case FigureSight::Seen::Far: break;
    }
    return (frame + f.stagger) % kFarEvery == 0;
}

void FigurePoser::Render() {
    const float dt = world_.time().deltaTime;
    const long frame = world_.time().frameCount;
    const size_t n = figures_.size();
    due_.clear();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) figures_[i + kAhead].root->PrefetchPose();
        Figure& f = figures_[i];
        f.pending += dt;
        if (Due(f, frame)) due_.push_back(static_cast<uint32_t>(i));
    }
    for (size_t j = 0; j < due_.size(); ++j) {
        if (j + kAhead < due_.size()) {
            const Figure& next = figures_[due_[j + kAhead]];
            // A pose reads and writes only the transforms' pose lines.
            for (const engine::Transform* t : next.hips)
                if (t) t->PrefetchPose();
            next.frame->PrefetchPose();
            Prefetch(&next.unit->hasReachedTarget);
        }
        Pose(figures_[due_[j]]);
    }
}

void FigurePoser::Pose(Figure& f) {
    const float dt = f.pending;
    f.pending = 0;
    const float pitch = game::LegSwing::Advance(f.swing, dt, f.swingDuration);
    if (!f.posed || pitch != f.pitch) game::LegSwing::Turn(pitch, f.hips[0], f.hips[1]);
    f.pitch = pitch;
    const game::MovingObject& unit = *f.unit;
    bool seated = unit.hasReachedTarget && !unit.isPingSteal &&
                  f.root->gameObject().tag == game::MovingObject::kTagSeated;
    float lift = 0;
    if (seated) {
        lift = -f.sitDrop;
    } else if (!unit.hasReachedTarget) {
        // Two bounces per leg swing, in step with the hips.
        f.phase += dt * 2.0f;
        f.phase -= std::floor(f.phase);
        lift = 0.06f * std::fabs(std::sin(6.2831853f * f.phase));
    }
    // The shadow and the thighs change only with the unit's state.
    const bool carried = unit.isPingSteal;
    if (carried != f.carried || !f.posed)
        if (engine::ContactShadow* c = f.contact) {
            if (f.contactStrength < 0) f.contactStrength = c->strength;
            c->strength = carried ? 0 : f.contactStrength;
        }
    // Unchanged poses are left alone, so a still meme marks nothing as moved. Only the pose
    // moves the frame, so what it set last tells without reading the frame back.
    if (!f.posed || lift != f.lift) f.frame->SetLocalPosition({0, lift, 0});
    f.lift = lift;
    if (seated != f.seated || !f.posed) {
        static const engine::Quat kSitting = engine::Quat::Euler(-80.0f, 0, 0);
        const engine::Quat thigh = seated ? kSitting : engine::Quat::Identity();
        for (engine::Transform* tr : f.thighs)
            if (tr && tr->localRotation() != thigh) tr->SetLocalRotation(thigh);
    }
    f.posed = true;
    f.seated = seated;
    f.carried = carried;
}

}  // namespace content
