// Collider components: the shapes an object collides and triggers with, posed by its transform
// (parents and scale included) and filtered by its object's layer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Physics;
class CharacterController;

enum class ColliderShape { Box, Sphere, Capsule, Mesh };

// Shape fields (isTrigger, center, size, radius, height, direction) may be changed at any time:
// the physics world picks the change up by itself at its next fixed step, and so does any query
// made after the collider's transform moved. Call Changed() for queries to see it at once, and
// after editing a MeshCollider's arrays in place. Like the rest of the physics world: main
// thread only.
class Collider : public Component {
  public:
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local space.
    Vec3 center;

    bool enabled() const { return enabled_; }
    // A disabled collider reports nothing: no queries, no trigger events (its pairs exit).
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isLive() const { return enabled_ && active_ && !destroyed(); }

    // World axis-aligned box around the shape as it stands now.
    Bounds bounds() const;
    // The character body this collider belongs to: a CharacterController on this object or an
    // ancestor. Colliders of one body never report each other.
    CharacterController* attachedBody() const;
    // Rebuilds the shape before the next fixed step or query.
    void Changed();

    // Which of the shape classes below this is: the physics world reads that class's fields.
    virtual ColliderShape shape() const = 0;

  protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnActiveChanged(bool active) override;
    // The World's physics, from attach to detach.
    Physics* physics() const { return physics_; }

  private:
    friend class Physics;
    Physics* physics_ = nullptr;
    uint32_t slot_ = UINT32_MAX;
    bool enabled_ = true;
    bool active_ = false;
};

class BoxCollider : public Collider {
  public:
    Vec3 size{1, 1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    // End to end, the caps included.
    float height = 2;
    // Axis of the capsule: 0 x, 1 y, 2 z.
    int direction = 1;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

// Static triangle mesh for level geometry, in the object's local space. It has no inside: only
// shapes that touch its triangles touch it.
class MeshCollider : public Collider {
  public:
    std::vector<Vec3> vertices;
    // Three per triangle, into vertices.
    std::vector<int> indices;
    ColliderShape shape() const override { return ColliderShape::Mesh; }
};

}  // namespace engine
