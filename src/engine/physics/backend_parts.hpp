// Private to the collision backend's sources: Bullet's headers, the conversions to its types and
// the per-slot records, shared by the pose and pair side (collision_backend.cpp) and the
// queries (backend_queries.cpp).
#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collision_backend.hpp"
#include "engine/physics/query_memo.hpp"

namespace engine {
namespace backend_parts {

constexpr float kMinExtent = 1e-4f;

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform Pose(Vec3 c, Quat q) {
    return btTransform(ToBt(q), ToBt(c));
}
inline btDbvtVolume Volume(const Bounds& b) {
    return btDbvtVolume::FromMM(ToBt(b.min), ToBt(b.max));
}
inline uint32_t SlotOf(const btDbvtNode* leaf) {
    return uint32_t(reinterpret_cast<uintptr_t>(leaf->data));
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

}  // namespace backend_parts

struct CollisionBackend::Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Never holds objects: the world is only the home of Bullet's pair tests.
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btDbvt trees[3];  // indexed by TreeKind; None stays empty
    QueryMemo memo;

    Bullet() {
        // A leaf that moved out of its fat box goes back in a few levels up from where it was,
        // not from the root: movers make small steps.
        for (btDbvt& t : trees) t.m_lkhd = 2;
    }

    template <class F>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(F& f) : fn(f) {}
        void Process(const btDbvtNode* leaf) override { fn(backend_parts::SlotOf(leaf)); }
        F& fn;
    };
    // The slots whose fat boxes meet `box`. A walk of our own: Bullet's allocates its stack and
    // makes a virtual call per leaf, on every large shape's search of every step.
    std::vector<const btDbvtNode*> spare;
    template <class F>
    void ForEachIn(TreeKind t, const Bounds& box, F&& fn) {
        const btDbvtNode* root = trees[int(t)].m_root;
        if (!root) return;
        const btDbvtVolume volume = backend_parts::Volume(box);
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
                fn(backend_parts::SlotOf(n));
            }
        }
        spare.swap(stack);
    }
};

// Read on every move and pair test: kept dense, apart from Bullet's bulky objects. A pair test
// of boxes and spheres reads the first cache line alone; a move reads both.
struct alignas(64) CollisionBackend::Hot {
    uint64_t movedAt = 0;  // the clock when its pose or shape last changed
    ColliderShape kind = ColliderShape::Sphere;
    TreeKind tree = TreeKind::None;  // where it belongs
    bool hasShape = false;
    bool stale = true;  // Bullet's copy of the pose lags behind
    ConvexPose pose;
    btDbvtNode* leaf = nullptr;  // set while it sits in its tree
    Bounds fat;
    int capsuleAxis = 1;
};

struct CollisionBackend::Entry {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    btCollisionObject object;
};

}  // namespace engine
