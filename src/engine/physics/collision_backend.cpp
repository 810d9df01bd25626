// Bullet side of the collision world: a shape and collision object per collider slot, two
// dynamic AABB trees (triggers, solids) holding fat boxes so that small moves rarely touch a
// tree, for queries and large shapes; analytic tests for spheres, boxes and capsules and
// Bullet's exact tests for meshes.
#include "engine/physics/collision_backend.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/exact_overlap.hpp"

namespace engine {
namespace {

// Room a leaf's box keeps around its shape, so that movers touch the tree only now and then.
// Triggers get more: only pair searches and trigger queries walk their tree, and those test the
// tight box first, while every ray against a solid's fat box pays for Bullet's exact test.
constexpr float kFatMargin = 0.5f, kTriggerFatMargin = 1.0f;
float FatMargin(TreeKind tree) {
    return tree == TreeKind::Trigger ? kTriggerFatMargin : kFatMargin;
}
constexpr float kMinExtent = 1e-4f;

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
btTransform Pose(Vec3 c, Quat q) {
    return btTransform(ToBt(q), ToBt(c));
}
btDbvtVolume Volume(const Bounds& b) {
    return btDbvtVolume::FromMM(ToBt(b.min), ToBt(b.max));
}
uint32_t SlotOf(const btDbvtNode* leaf) {
    return uint32_t(reinterpret_cast<uintptr_t>(leaf->data));
}
bool Inside(const Bounds& outer, const Bounds& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.min.z <= inner.min.z &&
           outer.max.x >= inner.max.x && outer.max.y >= inner.max.y && outer.max.z >= inner.max.z;
}

// Any contact point at distance ≤ 0: manifolds also report points kept slightly apart.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
};

// The deepest penetration, with the normal pointing from the other shape toward the query.
struct DeepestCallback : btCollisionWorld::ContactResultCallback {
    float depth = 0;
    Vec3 normal;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float d = -float(cp.getDistance());
        if (d > depth) {
            depth = d;
            normal = FromBt(cp.m_normalWorldOnB);
        }
        return 0;
    }
};

std::unique_ptr<btConvexShape> MakeQueryShape(const QueryShape& q) {
    if (q.halfHeight <= 0) return std::make_unique<btSphereShape>(std::max(q.radius, kMinExtent));
    return std::make_unique<btCapsuleShape>(std::max(q.radius, kMinExtent), 2 * q.halfHeight);
}

}  // namespace

struct CollisionBackend::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Never holds objects: the world is only the home of Bullet's pair tests.
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btDbvt trees[3];  // indexed by TreeKind; None stays empty

    Bullet() {
        // A leaf that moved out of its fat box goes back in a few levels up from where it was,
        // not from the root: movers make small steps.
        for (btDbvt& t : trees) t.m_lkhd = 2;
    }

    template <class F>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(F& f) : fn(f) {}
        void Process(const btDbvtNode* leaf) override { fn(SlotOf(leaf)); }
        F& fn;
    };
    // The slots whose fat boxes meet `box`. A walk of our own: Bullet's allocates its stack and
    // makes a virtual call per leaf, on every large shape's search of every step.
    std::vector<const btDbvtNode*> spare;
    template <class F>
    void ForEachIn(TreeKind t, const Bounds& box, F&& fn) {
        const btDbvtNode* root = trees[int(t)].m_root;
        if (!root) return;
        const btDbvtVolume volume = Volume(box);
        // Borrowed, so that a visit that searches again gets a stack of its own.
        std::vector<const btDbvtNode*> stack;
        stack.swap(spare);
        stack.clear();
        stack.push_back(root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            if (!Intersect(n->volume, volume)) continue;
            if (n->isinternal()) {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
            } else {
                fn(SlotOf(n));
            }
        }
        spare.swap(stack);
    }
};

// Read on every move and pair test: kept dense, apart from Bullet's bulky objects, with what a
// moving sphere reads in its first cache line.
struct alignas(64) CollisionBackend::Hot {
    btDbvtNode* leaf = nullptr;  // set while it sits in its tree
    Bounds fat;
    uint64_t movedAt = 0;  // the clock when its pose or shape last changed
    ColliderShape kind = ColliderShape::Sphere;
    TreeKind tree = TreeKind::None;  // where it belongs
    bool hasShape = false;
    bool stale = true;  // Bullet's copy of the pose lags behind
    ConvexPose pose;
    int capsuleAxis = 1;
};

struct CollisionBackend::Entry {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    btCollisionObject object;
};

CollisionBackend::CollisionBackend() : bullet_(std::make_unique<Bullet>()) {}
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
    if (!h.hasShape && h.leaf) {
        bullet_->trees[int(h.tree)].remove(h.leaf);
        h.leaf = nullptr;
        SetFlags(slot, TreeKind::None);
    }
}

void CollisionBackend::Place(uint32_t slot, Vec3 center, Quat rotation) {
    Hot& h = hot_[slot];
    ConvexPose& p = h.pose;
    bool same = p.center.x == center.x && p.center.y == center.y && p.center.z == center.z &&
                p.rotation.x == rotation.x && p.rotation.y == rotation.y &&
                p.rotation.z == rotation.z && p.rotation.w == rotation.w;
    // Set again where it stood: answers given for this pose still hold.
    if (!same) h.movedAt = ++clock_;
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
    if (p.center.x != center.x || p.center.y != center.y || p.center.z != center.z)
        h.movedAt = ++clock_;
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
    h.fat = bounds_[slot];
    h.fat.Expand(FatMargin(h.tree));
    btDbvtVolume v = Volume(h.fat);
    bullet_->trees[int(h.tree)].update(h.leaf, v);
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
    if (h.leaf) {
        bullet_->trees[int(h.tree)].remove(h.leaf);
        h.leaf = nullptr;
        SetFlags(slot, TreeKind::None);
    }
    h.tree = tree;
    h.movedAt = ++clock_;
    if (tree != TreeKind::None && h.hasShape) InsertLeaf(slot);
}

void CollisionBackend::InsertLeaf(uint32_t slot) {
    Hot& h = hot_[slot];
    h.fat = bounds_[slot];
    h.fat.Expand(FatMargin(h.tree));
    h.leaf =
        bullet_->trees[int(h.tree)].insert(Volume(h.fat), reinterpret_cast<void*>(uintptr_t(slot)));
    SetFlags(slot, h.tree);
}

void CollisionBackend::Release(uint32_t slot) {
    if (slot >= entries_.size() || !entries_[slot]) return;
    Hot& h = hot_[slot];
    if (h.leaf) bullet_->trees[int(h.tree)].remove(h.leaf);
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
    grid_.Find(bounds_, flags_, layers_, layerMatrix, out, large_);
    // Large shapes ask the trees: triggers for every partner, solids for the triggers only.
    for (uint32_t s : large_) {
        const uint32_t mask = layerMatrix[layers_[s]];
        auto visit = [&](uint32_t o) {
            if (o == s || !(flags_[s] & PairGrid::kTrigger || flags_[o] & PairGrid::kTrigger) ||
                !((mask >> layers_[o]) & 1u))
                return;
            if (bounds_[s].Intersects(bounds_[o]))
                out.push_back(s < o ? uint64_t(s) << 32 | o : uint64_t(o) << 32 | s);
        };
        bullet_->ForEachIn(TreeKind::Trigger, bounds_[s], visit);
        if (flags_[s] & PairGrid::kTrigger) bullet_->ForEachIn(TreeKind::Solid, bounds_[s], visit);
    }
}

bool CollisionBackend::Touching(uint32_t a, uint32_t b) {
    const Hot& ha = hot_[a];
    const Hot& hb = hot_[b];
    if (!ha.hasShape || !hb.hasShape) return false;
    bool cheap = (ha.kind == ColliderShape::Sphere && hb.kind != ColliderShape::Mesh) ||
                 (hb.kind == ColliderShape::Sphere && ha.kind != ColliderShape::Mesh);
    if (cheap) return TouchingExact(a, ha.pose, b);
    uint64_t key = a < b ? uint64_t(a) << 32 | b : uint64_t(b) << 32 | a;
    int known = verdicts_.Find(key, std::max(ha.movedAt, hb.movedAt));
    bool touching = known >= 0 ? known == 1 : TouchingExact(a, ha.pose, b);
    // Stamped with the clock of the poses it was given for.
    verdicts_.Store(key, touching, known >= 0 ? std::max(ha.movedAt, hb.movedAt) : clock_);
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

bool CollisionBackend::Raycast(Vec3 from, Vec3 to, bool triggers, const Filter& accept,
                               BackendHit& hit) {
    btVector3 f = ToBt(from), t = ToBt(to);
    btCollisionWorld::ClosestRayResultCallback cb(f, t);
    btTransform tf(btQuaternion::getIdentity(), f), tt(btQuaternion::getIdentity(), t);
    auto visit = [&](uint32_t slot) {
        Entry& e = *entries_[slot];
        if (!accept(slot)) return;
        btCollisionObject& o = Object(slot);
        btCollisionWorld::rayTestSingle(tf, tt, &o, e.shape.get(), o.getWorldTransform(), cb);
    };
    Bullet::Visitor<decltype(visit)> v(visit);
    btDbvt::rayTest(bullet_->trees[int(TreeKind::Solid)].m_root, f, t, v);
    if (triggers) btDbvt::rayTest(bullet_->trees[int(TreeKind::Trigger)].m_root, f, t, v);
    if (!cb.hasHit()) return false;
    hit.slot = uint32_t(cb.m_collisionObject->getUserIndex());
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).Normalized();
    hit.fraction = float(cb.m_closestHitFraction);
    return true;
}

bool CollisionBackend::Sweep(const QueryShape& q, Vec3 from, Vec3 to, bool triggers,
                             const Filter& accept, BackendHit& hit) {
    auto shape = MakeQueryShape(q);
    btTransform tf = Pose(from, q.rotation), tt = Pose(to, q.rotation);
    btVector3 mn0, mx0, mn1, mx1;
    shape->getAabb(tf, mn0, mx0);
    shape->getAabb(tt, mn1, mx1);
    Bounds swept{Vec3::Min(FromBt(mn0), FromBt(mn1)), Vec3::Max(FromBt(mx0), FromBt(mx1))};
    btCollisionWorld::ClosestConvexResultCallback cb(tf.getOrigin(), tt.getOrigin());
    auto visit = [&](uint32_t slot) {
        Entry& e = *entries_[slot];
        if (!accept(slot)) return;
        btCollisionObject& o = Object(slot);
        btCollisionWorld::objectQuerySingle(shape.get(), tf, tt, &o, e.shape.get(),
                                            o.getWorldTransform(), cb, 0);
    };
    bullet_->ForEachIn(TreeKind::Solid, swept, visit);
    if (triggers) bullet_->ForEachIn(TreeKind::Trigger, swept, visit);
    if (!cb.hasHit()) return false;
    hit.slot = uint32_t(cb.m_hitCollisionObject->getUserIndex());
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).Normalized();
    // The normal faces the caster, whichever way round the algorithm reported it.
    if (Vec3::Dot(hit.normal, to - from) > 0) hit.normal = -hit.normal;
    hit.fraction = float(cb.m_closestHitFraction);
    return true;
}

void CollisionBackend::Overlap(const QueryShape& q, Vec3 center, bool triggers,
                               const Filter& accept, std::vector<uint32_t>& out) {
    ConvexPose pose;
    pose.kind = q.halfHeight > 0 ? ConvexKind::Capsule : ConvexKind::Sphere;
    pose.center = center;
    pose.rotation = q.rotation;
    pose.radius = q.radius;
    pose.halfSegment = q.halfHeight;
    pose.axis = q.rotation * Vec3::Up();
    auto shape = MakeQueryShape(q);
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(Pose(center, q.rotation));
    probe_ = &probe;
    btVector3 mn, mx;
    shape->getAabb(probe.getWorldTransform(), mn, mx);
    Bounds box{FromBt(mn), FromBt(mx)};
    auto visit = [&](uint32_t slot) {
        if (!bounds_[slot].Intersects(box) || !accept(slot)) return;
        if (TouchingExact(kProbe, pose, slot)) out.push_back(slot);
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
    if (triggers) bullet_->ForEachIn(TreeKind::Trigger, box, visit);
    probe_ = nullptr;
}

void CollisionBackend::Contacts(const QueryShape& q, Vec3 center, const Filter& accept,
                                std::vector<BackendContact>& out) {
    auto shape = MakeQueryShape(q);
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(Pose(center, q.rotation));
    btVector3 mn, mx;
    shape->getAabb(probe.getWorldTransform(), mn, mx);
    Bounds box{FromBt(mn), FromBt(mx)};
    auto visit = [&](uint32_t slot) {
        if (!bounds_[slot].Intersects(box) || !accept(slot)) return;
        DeepestCallback cb;
        bullet_->world.contactPairTest(&probe, &Object(slot), cb);
        if (cb.depth > 0) out.push_back({slot, cb.normal.Normalized(), cb.depth});
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
}

}  // namespace engine
