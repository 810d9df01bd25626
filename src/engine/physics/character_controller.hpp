// The character capsule: moved by displacements with collide-and-slide, climbing steps up to
// its step offset and refusing slopes steeper than its limit.
#pragma once
#include "engine/physics/collider.hpp"

namespace engine {

// An upright capsule. It collides with non-trigger colliders on layers its own may touch and
// never with colliders of its own body (this object and its children, such as a held weapon).
// Triggers it stands in see it like any other collider.
class CharacterController : public Collider {
  public:
    float radius = 0.5f;
    // End to end, the caps included.
    float height = 2;
    // Highest ledge climbed without jumping.
    float stepOffset = 0.3f;
    // Steepest walkable slope, degrees from horizontal.
    float slopeLimit = 45;
    // How close a surface must be to count as touched (ground under the feet).
    float skinWidth = 0.08f;

    // Moves by `displacement` (world space), sliding along what blocks the way.
    void Move(Vec3 displacement);
    // Displacement actually made by the last Move, divided by that frame's delta time.
    Vec3 velocity() const { return velocity_; }
    // True if the last Move touched ground (a surface below the capsule).
    bool isGrounded() const { return grounded_; }

    ColliderShape shape() const override { return ColliderShape::Capsule; }

  private:
    Vec3 velocity_;
    bool grounded_ = false;
};

}  // namespace engine
