// Bullet side of the collision world: a shape and collision object per collider slot, two
// dynamic AABB trees (triggers, solids) holding fat boxes so that small moves rarely touch a
// tree, for queries and large shapes; analytic tests for spheres, boxes and capsules and
// Bullet's exact tests for meshes.
#include "engine/physics/collision_backend.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/physics/backend_parts.hpp"
#include "engine/physics/exact_overlap.hpp"

namespace engine {
namespace {

using namespace backend_parts;

// Room a leaf's box keeps around its shape, so that movers touch the tree only now and then.
// Triggers get more: only pair searches and trigger queries walk their tree, and those test the
// tight box first, while every ray against a solid's fat box pays for Bullet's exact test.
constexpr float kFatMargin = 0.5f, kTriggerFatMargin = 1.0f;
float FatMargin(TreeKind tree) {
    return tree == TreeKind::Trigger ? kTriggerFatMargin : kFatMargin;
}
// A trigger that left its box through a side gets the room on that side: a walker's next box
// reaches further ahead, and a crowd's triggers are refitted a few times less often. Only pair
// searches and trigger overlaps, whose answers are sorted, walk that tree, so its shape is
// never seen.
constexpr float kTriggerLead = 4.0f;
void Lead(Bounds& fat, const Bounds& before, const Bounds& now) {
    for (int a = 0; a < 3; ++a) {
        if (now.max[a] > before.max[a])
            fat.max[a] += kTriggerLead;
        else if (now.min[a] < before.min[a])
            fat.min[a] -= kTriggerLead;
    }
}

bool Inside(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           outer.max.x >= inner.max.x && outer.max.y >= inner.max.y && outer.max.z >= inner.max.z;
}

}  // namespace

CollisionBackend::CollisionBackend() : bullet_(std::make_unique<Bullet>()) {
    static_assert(sizeof(Hot) == 128);
    static_assert(offsetof(Hot, pose) + offsetof(ConvexPose, axis) == 64,
                  "a box's or a sphere's pose fits the first line");
}
CollisionBackend::~CollisionBackend() {
    for (Hot& h : hot_)
        if (h.leaf) bullet_->trees[int(h.tree)].remove(h.leaf);
}

CollisionBackend::Entry& CollisionBackend::entry(uint32_t slot) {
    if (slot >= entries_.size()) {
        entries_.resize(slot + 1);
        hot_.resize(slot + 1);
        bounds_.resize(slot + 1);
        flags_.resize(slot + 1, 0);
        layers_.resize(slot + 1, 0);
    }
    if (!entries_[slot]) {
        entries_[slot] = std::make_unique<Entry>();
        entries_[slot]->object.setUserIndex(int(slot));
        hot_[slot] = {};
    }
    return *entries_[slot];
}

bool CollisionBackend::hasShape(uint32_t slot) const {
    return slot < hot_.size() && hot_[slot].hasShape;
}

void CollisionBackend::Build(uint32_t slot, const ShapeSpec& spec) {
    Entry& e = entry(slot);
    Hot& h = hot_[slot];
    h.kind = spec.kind;
    h.movedAt = ++clock_;
    Bump(h.tree);
    flags_[slot] = uint8_t((flags_[slot] & ~PairGrid::kSphere) |
                           (spec.kind == ColliderShape::Sphere ? PairGrid::kSphere : 0));
    ConvexPose& p = h.pose;
    std::unique_ptr<btCollisionShape> shape;
    switch (spec.kind) {
        case ColliderShape::Box: {
            Vec3 half = spec.dims * 0.5f;
            half = {std::max(std::fabs(half.x), kMinExtent),
                    std::max(std::fabs(half.y), kMinExtent),
                    std::max(std::fabs(half.z), kMinExtent)};
            p.kind = ConvexKind::Box;
            p.half = half;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet rounds box corners by the margin: a few millimetres keep corners where they
            // are, and stay well inside thin boxes.
            box->setMargin(
                std::min(btScalar(0.005), btScalar(std::min({half.x, half.y, half.z}) * 0.25f)));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere:
            p.kind = ConvexKind::Sphere;
            p.radius = std::max(std::fabs(spec.dims.x), kMinExtent);
            p.halfSegment = 0;
            shape = std::make_unique<btSphereShape>(p.radius);
            break;
        case ColliderShape::Capsule: {
            p.kind = ConvexKind::Capsule;
            p.radius = std::max(std::fabs(spec.dims.x), kMinExtent);
            float segment = std::max(0.0f, std::fabs(spec.dims.y) - 2 * p.radius);
            p.halfSegment = segment * 0.5f;
            int axis = int(spec.dims.z);
            h.capsuleAxis = axis;
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(p.radius, segment);
            else if (axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(p.radius, segment);
            else
                shape = std::make_unique<btCapsuleShape>(p.radius, segment);
            break;
        }
        case ColliderShape::Mesh: {
            e.meshVertices.clear();
            e.meshIndices.clear();
            if (spec.vertices && spec.indices && spec.indices->size() >= 3) {
                for (Vec3 v : *spec.vertices) {
                    Vec3 sv = Vec3::Scale(v, spec.scale);
                    e.meshVertices.insert(e.meshVertices.end(), {sv.x, sv.y, sv.z});
                }
                e.meshIndices.assign(spec.indices->begin(),
                                     spec.indices->begin() + long(spec.indices->size() / 3 * 3));
            }
            break;
        }
    }
    // Release what the old shape pointed into only after it is replaced.
    e.object.setCollisionShape(nullptr);
    e.shape.reset();
    e.mesh.reset();
    if (spec.kind == ColliderShape::Mesh && !e.meshIndices.empty()) {
        e.mesh = std::make_unique<btTriangleIndexVertexArray>(
            int(e.meshIndices.size() / 3), e.meshIndices.data(), int(3 * sizeof(int)),
            int(e.meshVertices.size() / 3), e.meshVertices.data(), int(3 * sizeof(btScalar)));
        shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
    }
    e.shape = std::move(shape);
    e.object.setCollisionShape(e.shape.get());
    h.hasShape = e.shape != nullptr;
    h.stale = true;
    if (!h.hasShape && h.leaf) RemoveLeaf(slot);
}

void CollisionBackend::Place(uint32_t slot, Vec3 center, Quat rotation) {
    Hot& h = hot_[slot];
    ConvexPose& p = h.pose;
    bool same = p.center.x == center.x && p.center.y == center.y && p.center.z == center.z &&
                p.rotation.x == rotation.x && p.rotation.y == rotation.y &&
                p.rotation.z == rotation.z && p.rotation.w == rotation.w;
    // Set again where it stood: answers given for this pose still hold.
    if (!same) {
        h.movedAt = ++clock_;
        Bump(h.tree);
    }
    p.center = center;
    p.rotation = rotation;
    // Bullet's own copy of the pose is written only when a Bullet test needs it.
    h.stale = true;
    Bounds& b = bounds_[slot];
    if (!h.hasShape) {
        b = {center, center};
        return;
    }
    bool upright = rotation.x == 0 && rotation.y == 0 && rotation.z == 0;
    switch (h.kind) {
        case ColliderShape::Sphere:
            b = {center - Vec3{p.radius, p.radius, p.radius},
                 center + Vec3{p.radius, p.radius, p.radius}};
            break;
        case ColliderShape::Box: {
            Vec3 ex = p.half;
            if (!upright) {
                Vec3 cx = rotation * Vec3{p.half.x, 0, 0}, cy = rotation * Vec3{0, p.half.y, 0},
                     cz = rotation * Vec3{0, 0, p.half.z};
                ex = {std::fabs(cx.x) + std::fabs(cy.x) + std::fabs(cz.x),
                      std::fabs(cx.y) + std::fabs(cy.y) + std::fabs(cz.y),
                      std::fabs(cx.z) + std::fabs(cy.z) + std::fabs(cz.z)};
            }
            b = {center - ex, center + ex};
            break;
        }
        case ColliderShape::Capsule: {
            Vec3 local = h.capsuleAxis == 0   ? Vec3::Right()
                         : h.capsuleAxis == 2 ? Vec3::Forward()
                                              : Vec3::Up();
            p.axis = upright ? local : rotation * local;
            Vec3 ex{std::fabs(p.axis.x) * p.halfSegment + p.radius,
                    std::fabs(p.axis.y) * p.halfSegment + p.radius,
                    std::fabs(p.axis.z) * p.halfSegment + p.radius};
            b = {center - ex, center + ex};
            break;
        }
        case ColliderShape::Mesh: {
            Entry& e = *entries_[slot];
            btVector3 mn, mx;
            e.shape->getAabb(Object(slot).getWorldTransform(), mn, mx);
            b = {FromBt(mn), FromBt(mx)};
            break;
        }
    }
    if (h.tree != TreeKind::None && (!h.leaf || !Inside(h.fat, b))) Refit(slot);
}

void CollisionBackend::PlaceRound(uint32_t slot, Vec3 center) {
    Hot& h = hot_[slot];
    ConvexPose& p = h.pose;
    if (p.center.x != center.x || p.center.y != center.y || p.center.z != center.z) {
        h.movedAt = ++clock_;
        Bump(h.tree);
    }
    p.center = center;
    h.stale = true;
    Bounds& b = bounds_[slot];
    if (!h.hasShape) {
        b = {center, center};
        return;
    }
    Vec3 ex{p.radius, p.radius, p.radius};
    if (h.kind == ColliderShape::Capsule) {
        p.axis = h.capsuleAxis == 0   ? Vec3::Right()
                 : h.capsuleAxis == 2 ? Vec3::Forward()
                                      : Vec3::Up();
        ex += p.axis * p.halfSegment;
    }
    b = {center - ex, center + ex};
    if (h.tree != TreeKind::None && (!h.leaf || !Inside(h.fat, b))) Refit(slot);
}

void CollisionBackend::Refit(uint32_t slot) {
    Hot& h = hot_[slot];
    if (!h.leaf) {
        InsertLeaf(slot);
        return;
    }
    const Bounds before = h.fat;
    h.fat = bounds_[slot];
    h.fat.Expand(FatMargin(h.tree));
    if (h.tree == TreeKind::Trigger) Lead(h.fat, before, bounds_[slot]);
    btDbvtVolume v = Volume(h.fat);
    bullet_->trees[int(h.tree)].update(h.leaf, v);
    searches_.Moved(slot, h.tree == TreeKind::Solid, &before, &h.fat);
}

void CollisionBackend::SetFlags(uint32_t slot, TreeKind tree) {
    uint8_t f = flags_[slot] & PairGrid::kSphere;
    if (tree != TreeKind::None) f |= PairGrid::kPresent;
    if (tree == TreeKind::Trigger) f |= PairGrid::kTrigger;
    flags_[slot] = f;
}

btCollisionObject& CollisionBackend::Object(uint32_t slot) {
    Hot& h = hot_[slot];
    Entry& e = *entries_[slot];
    if (h.stale) {
        e.object.setWorldTransform(Pose(h.pose.center, h.pose.rotation));
        h.stale = false;
    }
    return e.object;
}

void CollisionBackend::SetTree(uint32_t slot, TreeKind tree) {
    entry(slot);
    Hot& h = hot_[slot];
    if (h.tree == tree && (h.leaf || !h.hasShape || tree == TreeKind::None)) return;
    if (h.leaf) RemoveLeaf(slot);
    Bump(h.tree);
    h.tree = tree;
    h.movedAt = ++clock_;
    Bump(tree);
    if (tree != TreeKind::None && h.hasShape) InsertLeaf(slot);
}

void CollisionBackend::InsertLeaf(uint32_t slot) {
    Hot& h = hot_[slot];
    h.fat = bounds_[slot];
    h.fat.Expand(FatMargin(h.tree));
    h.leaf =
        bullet_->trees[int(h.tree)].insert(Volume(h.fat), reinterpret_cast<void*>(uintptr_t(slot)));
    SetFlags(slot, h.tree);
    searches_.Moved(slot, h.tree == TreeKind::Solid, nullptr, &h.fat);
}

void CollisionBackend::RemoveLeaf(uint32_t slot) {
    Hot& h = hot_[slot];
    bullet_->trees[int(h.tree)].remove(h.leaf);
    h.leaf = nullptr;
    searches_.Moved(slot, h.tree == TreeKind::Solid, &h.fat, nullptr);
    SetFlags(slot, TreeKind::None);
}

void CollisionBackend::Release(uint32_t slot) {
    if (slot >= entries_.size() || !entries_[slot]) return;
    Hot& h = hot_[slot];
    if (h.leaf) RemoveLeaf(slot);
    Bump(h.tree);
    h = {};
    h.movedAt = ++clock_;
    entries_[slot].reset();
    SetFlags(slot, TreeKind::None);
}

void CollisionBackend::Optimize() {
    bullet_->trees[int(TreeKind::Solid)].optimizeIncremental(1);
    bullet_->trees[int(TreeKind::Trigger)].optimizeIncremental(1);
}

void CollisionBackend::CandidatePairs(const uint32_t* layerMatrix, std::vector<uint64_t>& out) {
    verdicts_.BeginStep();
    lastPass_ = thisPass_;
    thisPass_ = clock_;
    grid_.Find(bounds_, flags_, layers_, layerMatrix, out, large_);
    // Large shapes ask the trees: triggers for every partner, solids for the triggers only. What
    // a search found is kept while the shape stands still, and follows the leaves that change.
    for (uint32_t s : large_) {
        const uint32_t mask = layerMatrix[layers_[s]];
        // What a search kept may have gone since, or been kept twice: a pair reported twice is
        // reported once later.
        auto visit = [&](uint32_t o) {
            if (o == s || !(flags_[o] & PairGrid::kPresent) ||
                !(flags_[s] & PairGrid::kTrigger || flags_[o] & PairGrid::kTrigger) ||
                !((mask >> layers_[o]) & 1u))
                return;
            if (bounds_[s].Intersects(bounds_[o]))
                out.push_back(s < o ? uint64_t(s) << 32 | o : uint64_t(o) << 32 | s);
        };
        bool solids = flags_[s] & PairGrid::kTrigger, fresh = false;
        std::vector<uint32_t>& found = searches_.For(s, bounds_[s], solids, fresh);
        if (fresh) {
            auto keep = [&found](uint32_t o) { found.push_back(o); };
            bullet_->ForEachIn(TreeKind::Trigger, bounds_[s], keep);
            if (solids) bullet_->ForEachIn(TreeKind::Solid, bounds_[s], keep);
        }
        for (uint32_t o : found) visit(o);
    }
    searches_.EndStep();
}

void CollisionBackend::Prefetch(uint32_t slot) const {
    if (slot >= hot_.size()) return;
    // Boxes and spheres, nearly every pair, need the first line only.
    __builtin_prefetch(&hot_[slot]);
}

bool CollisionBackend::Touching(uint32_t a, uint32_t b) {
    const Hot& ha = hot_[a];
    const Hot& hb = hot_[b];
    if (!ha.hasShape || !hb.hasShape) return false;
    bool cheap = (ha.kind == ColliderShape::Sphere && hb.kind != ColliderShape::Mesh) ||
                 (hb.kind == ColliderShape::Sphere && ha.kind != ColliderShape::Mesh);
    if (cheap) return TouchingExact(a, ha.pose, b);
    const uint64_t moved = std::max(ha.movedAt, hb.movedAt);
    // A pair that moved since the last pass has no answer kept, and one that moves on every step
    // would only fill the table: it is remembered once it stands still for a step.
    if (moved > lastPass_) return TouchingExact(a, ha.pose, b);
    uint64_t key = a < b ? uint64_t(a) << 32 | b : uint64_t(b) << 32 | a;
    int known = verdicts_.Find(key, moved);
    bool touching = known >= 0 ? known == 1 : TouchingExact(a, ha.pose, b);
    // Stamped with the clock of the poses it was given for.
    verdicts_.Store(key, touching, known >= 0 ? moved : clock_);
    return touching;
}

bool CollisionBackend::TouchingExact(uint32_t a, const ConvexPose& pa, uint32_t b) {
    const Hot& hb = hot_[b];
    bool meshA = a != kProbe && hot_[a].kind == ColliderShape::Mesh;
    if (!meshA && hb.kind != ColliderShape::Mesh) return ConvexTouching(pa, hb.pose);
    TouchCallback cb;
    bullet_->world.contactPairTest(a == kProbe ? probe_ : &Object(a), &Object(b), cb);
    return cb.touching;
}

}  // namespace engine
