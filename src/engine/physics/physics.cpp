// Placeholder bodies while the Bullet backend lands; the public shape is final.
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace engine {

struct Physics::Impl {};
Physics::Physics(World& world) : System(world), impl_(std::make_unique<Impl>()) {
    for (auto& m : layerMatrix_) m = kAllLayers;
}
Physics::~Physics() = default;
void Physics::FixedStep() {}
bool Physics::Raycast(Vec3, Vec3, RaycastHit&, float, uint32_t) { return false; }
bool Physics::Raycast(Vec3, Vec3, float, uint32_t) { return false; }
bool Physics::Linecast(Vec3, Vec3, RaycastHit&, uint32_t) { return false; }
bool Physics::Linecast(Vec3, Vec3, uint32_t) { return false; }
bool Physics::CheckSphere(Vec3, float, uint32_t, bool) { return false; }
std::vector<Collider*> Physics::OverlapSphere(Vec3, float, uint32_t, bool) { return {}; }
bool Physics::SphereCast(Vec3, float, Vec3, RaycastHit&, float, uint32_t) { return false; }
bool Physics::CapsuleCast(Vec3, Vec3, float, Vec3, RaycastHit&, float, uint32_t) { return false; }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (ignore) {
        layerMatrix_[a & 31] &= ~(1u << (b & 31));
        layerMatrix_[b & 31] &= ~(1u << (a & 31));
    } else {
        layerMatrix_[a & 31] |= 1u << (b & 31);
        layerMatrix_[b & 31] |= 1u << (a & 31);
    }
}
bool Physics::GetIgnoreLayerCollision(int a, int b) const { return !(layerMatrix_[a & 31] & (1u << (b & 31))); }
void Physics::SyncTransforms() {}
size_t Physics::colliderCount() const { return 0; }
void Physics::Add(Collider&) {}
void Physics::Remove(Collider&) {}
void Physics::Refresh(Collider&) {}
Bounds Physics::BoundsOf(const Collider&) { return {}; }

void Collider::SetEnabled(bool e) { enabled_ = e; }
bool Collider::isLive() const { return enabled_ && active_ && !destroyed(); }
Bounds Collider::bounds() const { return physics_ ? physics_->BoundsOf(*this) : Bounds{}; }
CharacterController* Collider::attachedBody() const { return gameObject().GetComponentInParent<CharacterController>(); }
void Collider::Changed() {}
void Collider::OnAttach() { physics_ = &world().Service<Physics>(); physics_->Add(*this); }
void Collider::OnDetach() { if (physics_) physics_->Remove(*this); }
void Collider::OnActiveChanged(bool a) { active_ = a; }
void CharacterController::Move(Vec3) {}

}  // namespace engine
