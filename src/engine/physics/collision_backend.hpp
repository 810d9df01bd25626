// Private to the physics module: the Bullet side of the collision world, indexed by the Physics
// system's collider slots. Bullet's own types stay inside collision_backend.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/quat.hpp"
#include "engine/core/vec.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/pair_grid.hpp"

class btCollisionObject;

namespace engine {

// A collider's shape at world scale.
struct ShapeSpec {
    ColliderShape kind = ColliderShape::Sphere;
    // Box: full size; sphere: radius in x; capsule: radius, end-to-end height, axis (0, 1, 2).
    Vec3 dims;
    // Mesh only: local vertices and triangle indices, and the scale to bake into them.
    const std::vector<Vec3>* vertices = nullptr;
    const std::vector<int>* indices = nullptr;
    Vec3 scale = Vec3::One();
};

// Shapes that queries cast or test: a sphere (halfHeight 0) or a capsule along the rotated y.
struct QueryShape {
    float radius = 0;
    float halfHeight = 0;  // half the distance between the cap centres
    Quat rotation;
};

struct BackendHit {
    uint32_t slot = 0;
    Vec3 point, normal;
    float fraction = 1;  // along the query segment
};

// A penetration of a query shape: move it by normal * depth to separate.
struct BackendContact {
    uint32_t slot = 0;
    Vec3 normal;
    float depth = 0;
};

enum class TreeKind : uint8_t { None, Solid, Trigger };

class CollisionBackend {
  public:
    using Filter = std::function<bool(uint32_t slot)>;

    CollisionBackend();
    ~CollisionBackend();
    CollisionBackend(const CollisionBackend&) = delete;
    CollisionBackend& operator=(const CollisionBackend&) = delete;

    // (Re)builds the slot's shape; place it afterwards. A mesh without triangles has none.
    void Build(uint32_t slot, const ShapeSpec& spec);
    // Poses the shape's centre; updates its tight box and, past the fat margin, its tree leaf.
    void Place(uint32_t slot, Vec3 center, Quat rotation);
    void SetTree(uint32_t slot, TreeKind tree);
    void Release(uint32_t slot);
    const Bounds& bounds(uint32_t slot) const { return bounds_[slot]; }
    bool hasShape(uint32_t slot) const;

    // Pairs (trigger, trigger) and (trigger, solid) whose tight boxes overlap, as the lower slot
    // in the high half and the other in the low; kTouching set in the low half when the pair is
    // already known to touch. Large shapes may report a pair twice.
    static constexpr uint64_t kTouching = PairGrid::kTouching;
    void CandidatePairs(std::vector<uint64_t>& out);
    // Exact: the two shapes touch or overlap.
    bool Touching(uint32_t a, uint32_t b);

    bool Raycast(Vec3 from, Vec3 to, bool triggers, const Filter& accept, BackendHit& hit);
    bool Sweep(const QueryShape& shape, Vec3 from, Vec3 to, bool triggers, const Filter& accept,
               BackendHit& hit);
    void Overlap(const QueryShape& shape, Vec3 center, bool triggers, const Filter& accept,
                 std::vector<uint32_t>& out);
    void Contacts(const QueryShape& shape, Vec3 center, const Filter& accept,
                  std::vector<BackendContact>& out);

    // Rebalances the trees a little; once per fixed step.
    void Optimize();

  private:
    struct Bullet;
    struct Entry;
    Entry& entry(uint32_t slot);
    void SetFlags(uint32_t slot, TreeKind tree);
    btCollisionObject& Object(Entry& e);
    bool TouchingExact(Entry& a, Entry& b);

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Per slot, dense for the trigger pass: tight box, and PairGrid flags.
    std::vector<Bounds> bounds_;
    std::vector<uint8_t> flags_;
    PairGrid grid_;
    std::vector<uint32_t> large_;
};

}  // namespace engine
