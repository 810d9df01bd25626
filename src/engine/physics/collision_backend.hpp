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
#include "engine/physics/exact_overlap.hpp"
#include "engine/physics/large_searches.hpp"
#include "engine/physics/pair_grid.hpp"
#include "engine/physics/pair_verdicts.hpp"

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
    // Poses the shape's centre (built first); updates its tight box and, past the fat margin,
    // its tree leaf.
    void Place(uint32_t slot, Vec3 center, Quat rotation);
    // The same for a sphere or an upright capsule, which turn with nothing.
    void PlaceRound(uint32_t slot, Vec3 center);
    void SetTree(uint32_t slot, TreeKind tree);
    // The collider's layer, 0..31, for the layer matrix the pair search applies.
    void SetLayer(uint32_t slot, int layer) {
        entry(slot);
        layers_[slot] = uint8_t(layer & 31);
    }
    void Release(uint32_t slot);
    const Bounds& bounds(uint32_t slot) const { return bounds_[slot]; }
    bool hasShape(uint32_t slot) const;

    // Pairs (trigger, trigger) and (trigger, solid) whose tight boxes overlap and whose layers
    // may touch (bit b of layerMatrix[a]), as the lower slot in the high half and the other in
    // the low; kTouching set in the low half when the pair is already known to touch. Large
    // shapes may report a pair twice. Starts a new round of remembered answers.
    static constexpr uint64_t kTouching = PairGrid::kTouching;
    void CandidatePairs(const uint32_t* layerMatrix, std::vector<uint64_t>& out);
    // Exact: the two shapes touch or overlap. A dear answer is remembered until either moves.
    bool Touching(uint32_t a, uint32_t b);
    // Asks for what Touching reads of the slot, ahead of the call.
    void Prefetch(uint32_t slot) const;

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
    struct Hot;
    // Stands for the query shape of Overlap in place of a slot.
    static constexpr uint32_t kProbe = UINT32_MAX;

    Entry& entry(uint32_t slot);
    void SetFlags(uint32_t slot, TreeKind tree);
    // Into its tree, with a fattened box so that small moves need no update.
    void InsertLeaf(uint32_t slot);
    // The leaf follows a tight box that left its fat one.
    void Refit(uint32_t slot);
    void RemoveLeaf(uint32_t slot);
    // Bullet's object for the slot, its pose brought up to date.
    btCollisionObject& Object(uint32_t slot);
    bool TouchingExact(uint32_t a, const ConvexPose& pa, uint32_t b);
    // A leaf of the tree was added, removed, moved or reshaped: remembered queries there lapse.
    void Bump(TreeKind tree) { ++versions_[int(tree)]; }

    uint64_t versions_[3] = {};  // by TreeKind

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Hot> hot_;
    btCollisionObject* probe_ = nullptr;
    uint64_t clock_ = 0;
    PairVerdicts verdicts_;
    // The clock when the last pair pass and this one began.
    uint64_t lastPass_ = 0, thisPass_ = 0;
    // Per slot, dense for the trigger pass: tight box, and PairGrid flags.
    std::vector<Bounds> bounds_;
    std::vector<uint8_t> flags_;
    std::vector<uint8_t> layers_;
    PairGrid grid_;
    std::vector<uint32_t> large_;
    LargeSearches searches_;
};

}  // namespace engine
