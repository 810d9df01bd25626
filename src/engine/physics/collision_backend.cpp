// Bullet side of the collision world: a shape and collision object per collider slot, two
// dynamic AABB trees (triggers, solids) holding fat boxes so that small moves rarely touch a
// tree, for queries and large shapes; analytic tests for the common sphere pairs and Bullet's
// exact tests for the rest.
#include "engine/physics/collision_backend.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Room a leaf's box keeps around its shape, so that movers touch the tree only now and then.
constexpr float kFatMargin = 0.5f;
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
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 <= 0) return a;
    return a + ab * mathf::Clamp01(Vec3::Dot(p - a, ab) / len2);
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

    template <class F>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(F& f) : fn(f) {}
        void Process(const btDbvtNode* leaf) override { fn(SlotOf(leaf)); }
        F& fn;
    };
    template <class F>
    void ForEachIn(TreeKind t, const Bounds& box, F&& fn) {
        Visitor<F> v(fn);
        trees[int(t)].collideTV(trees[int(t)].m_root, Volume(box), v);
    }
};

struct CollisionBackend::Entry {
    // Pose and size for the analytic tests, read every step; Bullet's objects follow.
    ColliderShape kind = ColliderShape::Sphere;
    TreeKind tree = TreeKind::None;  // where it belongs
    bool stale = true;               // Bullet's copy of the pose lags behind
    int capsuleAxis = 1;
    Vec3 center;
    Quat rotation;
    Vec3 half;         // box half extents
    float radius = 0;  // sphere and capsule
    Vec3 axis;         // capsule: unit axis in world space
    float halfSegment = 0;
    btDbvtNode* leaf = nullptr;  // set while it sits in its tree
    Bounds fat;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    btCollisionObject object;
};

CollisionBackend::CollisionBackend() : bullet_(std::make_unique<Bullet>()) {}
CollisionBackend::~CollisionBackend() {
    for (auto& e : entries_)
        if (e && e->leaf) bullet_->trees[int(e->tree)].remove(e->leaf);
}

CollisionBackend::Entry& CollisionBackend::entry(uint32_t slot) {
    if (slot >= entries_.size()) {
        entries_.resize(slot + 1);
        bounds_.resize(slot + 1);
        flags_.resize(slot + 1, 0);
    }
    if (!entries_[slot]) {
        entries_[slot] = std::make_unique<Entry>();
        entries_[slot]->object.setUserIndex(int(slot));
    }
    return *entries_[slot];
}

bool CollisionBackend::hasShape(uint32_t slot) const {
    return slot < entries_.size() && entries_[slot] && entries_[slot]->shape;
}

void CollisionBackend::Build(uint32_t slot, const ShapeSpec& spec) {
    Entry& e = entry(slot);
    e.kind = spec.kind;
    flags_[slot] = uint8_t((flags_[slot] & ~PairGrid::kSphere) |
                           (spec.kind == ColliderShape::Sphere ? PairGrid::kSphere : 0));
    std::unique_ptr<btCollisionShape> shape;
    switch (spec.kind) {
        case ColliderShape::Box: {
            Vec3 h = spec.dims * 0.5f;
            h = {std::max(std::fabs(h.x), kMinExtent), std::max(std::fabs(h.y), kMinExtent),
                 std::max(std::fabs(h.z), kMinExtent)};
            e.half = h;
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Bullet rounds box corners by the margin: a few millimetres keep corners where they
            // are, and stay well inside thin boxes.
            box->setMargin(std::min(btScalar(0.005), btScalar(std::min({h.x, h.y, h.z}) * 0.25f)));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Sphere:
            e.radius = std::max(std::fabs(spec.dims.x), kMinExtent);
            shape = std::make_unique<btSphereShape>(e.radius);
            break;
        case ColliderShape::Capsule: {
            e.radius = std::max(std::fabs(spec.dims.x), kMinExtent);
            float segment = std::max(0.0f, std::fabs(spec.dims.y) - 2 * e.radius);
            e.halfSegment = segment * 0.5f;
            int axis = int(spec.dims.z);
            e.capsuleAxis = axis;
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(e.radius, segment);
            else if (axis == 2)
                shape = std::make_unique<btCapsuleShapeZ>(e.radius, segment);
            else
                shape = std::make_unique<btCapsuleShape>(e.radius, segment);
            break;
        }
        case ColliderShape::Mesh: {
            e.meshVertices.clear();
            e.meshIndices.clear();
            if (spec.vertices && spec.indices && spec.indices->size() >= 3) {
                for (Vec3 v : *spec.vertices) {
                    Vec3 s = Vec3::Scale(v, spec.scale);
                    e.meshVertices.insert(e.meshVertices.end(), {s.x, s.y, s.z});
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
    if (!e.shape && e.leaf) {
        bullet_->trees[int(e.tree)].remove(e.leaf);
        e.leaf = nullptr;
        SetFlags(slot, TreeKind::None);
    }
}

void CollisionBackend::Place(uint32_t slot, Vec3 center, Quat rotation) {
    Entry& e = entry(slot);
    e.center = center;
    e.rotation = rotation;
    // Bullet's own copy of the pose is written only when a Bullet test needs it.
    e.stale = true;
    Bounds& b = bounds_[slot];
    if (!e.shape) {
        b = {center, center};
        return;
    }
    bool upright = rotation.x == 0 && rotation.y == 0 && rotation.z == 0;
    switch (e.kind) {
        case ColliderShape::Sphere:
            b = {center - Vec3{e.radius, e.radius, e.radius},
                 center + Vec3{e.radius, e.radius, e.radius}};
            break;
        case ColliderShape::Box: {
            Vec3 ex = e.half;
            if (!upright) {
                Vec3 cx = rotation * Vec3{e.half.x, 0, 0}, cy = rotation * Vec3{0, e.half.y, 0},
                     cz = rotation * Vec3{0, 0, e.half.z};
                ex = {std::fabs(cx.x) + std::fabs(cy.x) + std::fabs(cz.x),
                      std::fabs(cx.y) + std::fabs(cy.y) + std::fabs(cz.y),
                      std::fabs(cx.z) + std::fabs(cy.z) + std::fabs(cz.z)};
            }
            b = {center - ex, center + ex};
            break;
        }
        case ColliderShape::Capsule: {
            Vec3 local = e.capsuleAxis == 0   ? Vec3::Right()
                         : e.capsuleAxis == 2 ? Vec3::Forward()
                                              : Vec3::Up();
            e.axis = upright ? local : rotation * local;
            Vec3 ex{std::fabs(e.axis.x) * e.halfSegment + e.radius,
                    std::fabs(e.axis.y) * e.halfSegment + e.radius,
                    std::fabs(e.axis.z) * e.halfSegment + e.radius};
            b = {center - ex, center + ex};
            break;
        }
        case ColliderShape::Mesh: {
            btVector3 mn, mx;
            e.shape->getAabb(Object(e).getWorldTransform(), mn, mx);
            b = {FromBt(mn), FromBt(mx)};
            break;
        }
    }
    if (e.tree == TreeKind::None) return;
    if (!e.leaf) {
        e.fat = b;
        e.fat.Expand(kFatMargin);
        e.leaf = bullet_->trees[int(e.tree)].insert(Volume(e.fat),
                                                    reinterpret_cast<void*>(uintptr_t(slot)));
        SetFlags(slot, e.tree);
    } else if (!Inside(e.fat, b)) {
        e.fat = b;
        e.fat.Expand(kFatMargin);
        btDbvtVolume v = Volume(e.fat);
        bullet_->trees[int(e.tree)].update(e.leaf, v);
    }
}

void CollisionBackend::SetFlags(uint32_t slot, TreeKind tree) {
    uint8_t f = flags_[slot] & PairGrid::kSphere;
    if (tree != TreeKind::None) f |= PairGrid::kPresent;
    if (tree == TreeKind::Trigger) f |= PairGrid::kTrigger;
    flags_[slot] = f;
}

btCollisionObject& CollisionBackend::Object(Entry& e) {
    if (e.stale) {
        e.object.setWorldTransform(Pose(e.center, e.rotation));
        e.stale = false;
    }
    return e.object;
}

void CollisionBackend::SetTree(uint32_t slot, TreeKind tree) {
    Entry& e = entry(slot);
    if (e.tree == tree && (e.leaf || !e.shape || tree == TreeKind::None)) return;
    if (e.leaf) {
        bullet_->trees[int(e.tree)].remove(e.leaf);
        e.leaf = nullptr;
        SetFlags(slot, TreeKind::None);
    }
    e.tree = tree;
    if (tree != TreeKind::None && e.shape) {
        e.fat = bounds_[slot];
        e.fat.Expand(kFatMargin);
        e.leaf = bullet_->trees[int(tree)].insert(Volume(e.fat),
                                                  reinterpret_cast<void*>(uintptr_t(slot)));
        SetFlags(slot, tree);
    }
}

void CollisionBackend::Release(uint32_t slot) {
    if (slot >= entries_.size() || !entries_[slot]) return;
    Entry& e = *entries_[slot];
    if (e.leaf) bullet_->trees[int(e.tree)].remove(e.leaf);
    entries_[slot].reset();
    SetFlags(slot, TreeKind::None);
}

void CollisionBackend::Optimize() {
    bullet_->trees[int(TreeKind::Solid)].optimizeIncremental(1);
    bullet_->trees[int(TreeKind::Trigger)].optimizeIncremental(1);
}

void CollisionBackend::CandidatePairs(std::vector<uint64_t>& out) {
    grid_.Find(bounds_, flags_, out, large_);
    // Large shapes ask the trees: triggers for every partner, solids for the triggers only.
    for (uint32_t s : large_) {
        auto visit = [&](uint32_t o) {
            if (o == s || !(flags_[s] & PairGrid::kTrigger || flags_[o] & PairGrid::kTrigger))
                return;
            if (bounds_[s].Intersects(bounds_[o]))
                out.push_back(s < o ? uint64_t(s) << 32 | o : uint64_t(o) << 32 | s);
        };
        bullet_->ForEachIn(TreeKind::Trigger, bounds_[s], visit);
        if (flags_[s] & PairGrid::kTrigger) bullet_->ForEachIn(TreeKind::Solid, bounds_[s], visit);
    }
}

bool CollisionBackend::Touching(uint32_t a, uint32_t b) {
    Entry& ea = *entries_[a];
    Entry& eb = *entries_[b];
    if (!ea.shape || !eb.shape) return false;
    return TouchingExact(ea, eb);
}

bool CollisionBackend::TouchingExact(Entry& a, Entry& b) {
    using S = ColliderShape;
    if (b.kind == S::Sphere && a.kind != S::Sphere) return TouchingExact(b, a);
    if (a.kind == S::Sphere) {
        switch (b.kind) {
            case S::Sphere: {
                float r = a.radius + b.radius;
                return (a.center - b.center).SqrMagnitude() <= r * r;
            }
            case S::Box: {
                Vec3 local = Quat::Inverse(b.rotation) * (a.center - b.center);
                Vec3 clamped{mathf::Clamp(local.x, -b.half.x, b.half.x),
                             mathf::Clamp(local.y, -b.half.y, b.half.y),
                             mathf::Clamp(local.z, -b.half.z, b.half.z)};
                return (local - clamped).SqrMagnitude() <= a.radius * a.radius;
            }
            case S::Capsule: {
                Vec3 p = ClosestOnSegment(a.center, b.center - b.axis * b.halfSegment,
                                          b.center + b.axis * b.halfSegment);
                float r = a.radius + b.radius;
                return (a.center - p).SqrMagnitude() <= r * r;
            }
            case S::Mesh:
                break;
        }
    }
    TouchCallback cb;
    bullet_->world.contactPairTest(&Object(a), &Object(b), cb);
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
        btCollisionObject& o = Object(e);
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
        btCollisionObject& o = Object(e);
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
    Entry probe;
    auto shape = MakeQueryShape(q);
    probe.kind = q.halfHeight > 0 ? ColliderShape::Capsule : ColliderShape::Sphere;
    probe.center = center;
    probe.rotation = q.rotation;
    probe.radius = q.radius;
    probe.halfSegment = q.halfHeight;
    probe.axis = q.rotation * Vec3::Up();
    probe.object.setCollisionShape(shape.get());
    probe.object.setWorldTransform(Pose(center, q.rotation));
    btVector3 mn, mx;
    shape->getAabb(probe.object.getWorldTransform(), mn, mx);
    Bounds box{FromBt(mn), FromBt(mx)};
    auto visit = [&](uint32_t slot) {
        Entry& e = *entries_[slot];
        if (!bounds_[slot].Intersects(box) || !accept(slot)) return;
        if (TouchingExact(probe, e)) out.push_back(slot);
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
    if (triggers) bullet_->ForEachIn(TreeKind::Trigger, box, visit);
    probe.object.setCollisionShape(nullptr);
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
        Entry& e = *entries_[slot];
        if (!bounds_[slot].Intersects(box) || !accept(slot)) return;
        DeepestCallback cb;
        bullet_->world.contactPairTest(&probe, &Object(e), cb);
        if (cb.depth > 0) out.push_back({slot, cb.normal.Normalized(), cb.depth});
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
}

}  // namespace engine
