// The per-World collision world: colliders posed from their transforms each fixed step, trigger
// Enter/Stay/Exit delivered after the step in handle order, queries and the layer matrix.
// Main thread only, like the scene it reads.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/bounds.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class Physics : public System {
  public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;

    // Late in the fixed step, so objects moved by other systems' fixed steps are synced too.
    int order() const override { return 100; }
    // Trigger pairs: Enter on the first fixed step they touch, Stay on each later one, Exit on the
    // first without touching, or when one side is disabled or deactivated (at the next step), or
    // destroyed (at the next step, or when it leaves at the frame's end if that comes first:
    // `other` then still names its object but reads as destroyed). Behaviours on both objects
    // are told, lower handle first; only enabled behaviours on active objects hear anything.
    void FixedStep() override;

    // Queries ignore triggers and the layers outside the mask; they see transforms as they are
    // now. The nearest hit wins.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                 uint32_t layerMask = kAllLayers);
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                 uint32_t layerMask = kAllLayers);
    bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask = kAllLayers);
    bool Linecast(Vec3 start, Vec3 end, uint32_t layerMask = kAllLayers);
    bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                     bool includeTriggers = false);
    // In handle order.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = false);
    // Convex sweeps. A shape that starts inside a collider reports it at distance 0 if it moves
    // deeper, not if it moves out; a ray that starts inside one does not report it.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                    float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);
    // point1 and point2 are the centres of the two caps.
    bool CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit,
                     float maxDistance = kInfinity, uint32_t layerMask = kAllLayers);

    // Which pairs of layers may touch; all of them at first. Symmetric.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Bit b set: layer b may touch `layer`.
    uint32_t LayerCollisionMask(int layer) const { return layerMatrix_[layer & 31]; }

    // Poses every collider whose transform moved; the fixed step does it first, and every query
    // for the colliders it could hit.
    void SyncTransforms();
    size_t colliderCount() const;

  private:
    friend class Collider;
    friend class CharacterController;
    struct Impl;

    void Add(Collider& c);
    void Remove(Collider& c);
    // Enabled, active or shape state changed; `rebuild` also remakes the shape.
    void Refresh(Collider& c, bool rebuild);
    Bounds BoundsOf(const Collider& c);
    // What a query with this mask could hit, posed as it stands now.
    void SyncFor(uint32_t layerMask, bool triggers);

    // For CharacterController::Move: the controller's capsule centred at `center`, against the
    // non-trigger colliders it may touch.
    bool CastBody(const CharacterController& body, Vec3 center, Vec3 delta, RaycastHit& hit);
    // A ray against what the controller collides with.
    bool RayBody(const CharacterController& body, Vec3 from, Vec3 to, RaycastHit& hit);
    // Pushes `center` out of what the capsule overlaps; true if it had to move.
    bool ResolveBody(const CharacterController& body, Vec3& center);
    // World centre of the controller's capsule, its radius and half the distance between its caps.
    void BodyShape(const CharacterController& body, Vec3& center, float& radius,
                   float& halfSegment);

    std::unique_ptr<Impl> impl_;
    uint32_t layerMatrix_[32];
};

}  // namespace engine
