/*
 * Passes a collider's changes of state and shape on to the world's physics, which it knows only
 * between OnAttach and OnDetach; outside that span the flags are still stored but nothing is
 * refreshed.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (physics_) physics_->Refresh(*this, false);
}

Bounds Collider::bounds() const {
    // Without physics the box is a single point at the object's origin.
    if (!physics_) return {transform().position(), transform().position()};
    return physics_->BoundsOf(*this);
}

CharacterController* Collider::attachedBody() const {
    return gameObject().GetComponentInParent<CharacterController>();
}

void Collider::Changed() {
    if (physics_) physics_->Refresh(*this, true);
}

void Collider::OnAttach() {
    physics_ = &world().Service<Physics>();
    physics_->Add(*this);
}

void Collider::OnDetach() {
    if (physics_) physics_->Remove(*this);
    physics_ = nullptr;
}

void Collider::OnActiveChanged(bool active) {
    // Stored first, so isLive() already gives the new state during Refresh.
    active_ = active;
    if (physics_) physics_->Refresh(*this, false);
}

}  // namespace engine
