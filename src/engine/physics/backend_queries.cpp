// The collision backend's queries: rays, sweeps, overlaps and contacts against the trees.
#include <algorithm>
#include <iterator>

#include "engine/physics/backend_parts.hpp"

namespace engine {
namespace {

using namespace backend_parts;

// The deepest penetration, with the normal pointing from the other shape toward the query.
struct DeepestCallback : btCollisionWorld::ContactResultCallback {
    // Starts at zero, so a point counts only when its distance is negative. Shapes that just meet,
    // or are held slightly apart, leave depth at 0 and the normal unset.
    float depth = 0;
    Vec3 normal;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative inside a shape: -0.03 becomes a depth of 0.03, while a gap
        // of 0.02 becomes -0.02 and is passed over.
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

QueryMemo::Key RayKey(Vec3 from, Vec3 to, bool triggers) {
    QueryMemo::Key k;
    k.kind = 1;
    // Part of the key because it decides whether the trigger tree is searched, so the same ray can
    // have two answers.
    k.triggers = triggers;
    const float v[] = {from.x, from.y, from.z, to.x, to.y, to.z};
    std::copy(std::begin(v), std::end(v), k.values);
    return k;
}

// Kind 2 for a sweep, 3 for an overlap (from and to both its centre).
QueryMemo::Key SweepKey(const QueryShape& q, Vec3 from, Vec3 to, bool triggers, uint32_t kind = 2) {
    QueryMemo::Key k;
    k.kind = kind;
    k.triggers = triggers;
    // The shape and its rotation count as much as the path. An overlap fills these twelve values
    // just as a sweep of no length would, and only the kind tells them apart.
    const float v[] = {from.x,       from.y,       from.z,       to.x,         to.y,
                       to.z,         q.radius,     q.halfHeight, q.rotation.x, q.rotation.y,
                       q.rotation.z, q.rotation.w};
    std::copy(std::begin(v), std::end(v), k.values);
    return k;
}

// On a miss `hit` keeps whatever the caller had in it, so only the return value tells the two
// cases apart.
bool Recall(const QueryMemo::Answer& a, BackendHit& hit) {
    if (a.hit) hit = a.result;
    return a.hit;
}

}  // namespace

// Answers from the memo when it can; otherwise walks the trees, tests each accepted slot with
// Bullet and keeps the result, a miss included. Sweep and Overlap follow the same course.
bool CollisionBackend::Raycast(Vec3 from, Vec3 to, bool triggers, const Filter& accept,
                               BackendHit& hit) {
    const QueryMemo::Key key = RayKey(from, to, triggers);
    const uint64_t solids = versions_[int(TreeKind::Solid)];
    // A query that skips triggers passes 0, so the trigger tree's version plays no part in its
    // answer.
    const uint64_t trigs = triggers ? versions_[int(TreeKind::Trigger)] : 0;
    if (const QueryMemo::Answer* known = bullet_->memo.Find(key, solids, trigs, accept))
        return Recall(*known, hit);
    QueryMemo::Answer& answer = bullet_->memo.Begin(key, solids, trigs);
    btVector3 f = ToBt(from), t = ToBt(to);
    // One callback serves both trees. It holds the closest fraction so far, so a later collider
    // replaces the hit only by being nearer, whatever order the leaves come in.
    btCollisionWorld::ClosestRayResultCallback cb(f, t);
    btTransform tf(btQuaternion::getIdentity(), f), tt(btQuaternion::getIdentity(), t);
    auto visit = [&](uint32_t slot) {
        // A leaf implies an entry with a shape: Build and Release take the leaf out when the shape
        // goes, so neither pointer is null here.
        Entry& e = *entries_[slot];
        const bool ok = accept(slot);
        // Refused slots are noted too, because a filter that accepted one of them could get a
        // different answer.
        answer.seen.push_back(QueryMemo::Seen(slot, ok));
        if (!ok) return;
        // Object() first writes a pending pose into Bullet's copy. Reading e.object directly could
        // test the collider where it stood before its last move.
        btCollisionObject& o = Object(slot);
        btCollisionWorld::rayTestSingle(tf, tt, &o, e.shape.get(), o.getWorldTransform(), cb);
    };
    Bullet::Visitor<decltype(visit)> v(visit);
    btDbvt::rayTest(bullet_->trees[int(TreeKind::Solid)].m_root, f, t, v);
    if (triggers) btDbvt::rayTest(bullet_->trees[int(TreeKind::Trigger)].m_root, f, t, v);
    if (cb.hasHit()) {
        answer.hit = true;
        // The user index was set to the slot when the entry was made, which leads from Bullet's
        // object back to our collider.
        answer.result.slot = uint32_t(cb.m_collisionObject->getUserIndex());
        answer.result.point = FromBt(cb.m_hitPointWorld);
        answer.result.normal = FromBt(cb.m_hitNormalWorld).Normalized();
        answer.result.fraction = float(cb.m_closestHitFraction);
    }
    bullet_->memo.Keep(answer);
    return Recall(answer, hit);
}

// Moves the shape from `from` to `to` without turning it: both end poses share one rotation.
bool CollisionBackend::Sweep(const QueryShape& q, Vec3 from, Vec3 to, bool triggers,
                             const Filter& accept, BackendHit& hit) {
    const QueryMemo::Key key = SweepKey(q, from, to, triggers);
    const uint64_t solids = versions_[int(TreeKind::Solid)];
    const uint64_t trigs = triggers ? versions_[int(TreeKind::Trigger)] : 0;
    if (const QueryMemo::Answer* known = bullet_->memo.Find(key, solids, trigs, accept))
        return Recall(*known, hit);
    QueryMemo::Answer& answer = bullet_->memo.Begin(key, solids, trigs);
    auto shape = MakeQueryShape(q);
    btTransform tf = Pose(from, q.rotation), tt = Pose(to, q.rotation);
    btVector3 mn0, mx0, mn1, mx1;
    shape->getAabb(tf, mn0, mx0);
    shape->getAabb(tt, mn1, mx1);
    // One box around both ends picks the candidates: a sphere of radius 0.5 going from x = 0 to x
    // = 4 searches -0.5 to 4.5. A diagonal sweep gathers colliders far from its path, which the
    // exact test then drops.
    Bounds swept{Vec3::Min(FromBt(mn0), FromBt(mn1)), Vec3::Max(FromBt(mx0), FromBt(mx1))};
    btCollisionWorld::ClosestConvexResultCallback cb(tf.getOrigin(), tt.getOrigin());
    auto visit = [&](uint32_t slot) {
        Entry& e = *entries_[slot];
        const bool ok = accept(slot);
        answer.seen.push_back(QueryMemo::Seen(slot, ok));
        if (!ok) return;
        btCollisionObject& o = Object(slot);
        btCollisionWorld::objectQuerySingle(shape.get(), tf, tt, &o, e.shape.get(),
                                            o.getWorldTransform(), cb, 0);
    };
    bullet_->ForEachIn(TreeKind::Solid, swept, visit);
    if (triggers) bullet_->ForEachIn(TreeKind::Trigger, swept, visit);
    if (cb.hasHit()) {
        BackendHit& r = answer.result;
        answer.hit = true;
        r.slot = uint32_t(cb.m_hitCollisionObject->getUserIndex());
        r.point = FromBt(cb.m_hitPointWorld);
        r.normal = FromBt(cb.m_hitNormalWorld).Normalized();
        // The normal faces the caster, whichever way round the algorithm reported it.
        if (Vec3::Dot(r.normal, to - from) > 0) r.normal = -r.normal;
        // Measured along the path of the shape's centre: 0.25 of an 8 unit sweep stops the centre
        // 2 units on, while the point lies on the surface that was hit.
        r.fraction = float(cb.m_closestHitFraction);
    }
    bullet_->memo.Keep(answer);
    return Recall(answer, hit);
}

// Appends to `out` without clearing it, whether the slots come from the memo or from a new search.
void CollisionBackend::Overlap(const QueryShape& q, Vec3 center, bool triggers,
                               const Filter& accept, std::vector<uint32_t>& out) {
    const QueryMemo::Key key = SweepKey(q, center, center, triggers, 3);
    const uint64_t solids = versions_[int(TreeKind::Solid)];
    const uint64_t trigs = triggers ? versions_[int(TreeKind::Trigger)] : 0;
    if (const QueryMemo::Answer* known = bullet_->memo.Find(key, solids, trigs, accept)) {
        out.insert(out.end(), known->found.begin(), known->found.end());
        return;
    }
    QueryMemo::Answer& answer = bullet_->memo.Begin(key, solids, trigs);
    // The query is described twice: this pose serves the analytic tests against boxes, spheres and
    // capsules, and the Bullet probe below serves meshes.
    ConvexPose pose;
    pose.kind = q.halfHeight > 0 ? ConvexKind::Capsule : ConvexKind::Sphere;
    pose.center = center;
    pose.rotation = q.rotation;
    pose.radius = q.radius;
    pose.halfSegment = q.halfHeight;
    // Bullet's plain capsule runs along its local y, so the analytic axis must start from up as
    // well.
    pose.axis = q.rotation * Vec3::Up();
    auto shape = MakeQueryShape(q);
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(Pose(center, q.rotation));
    // TouchingExact reads the probe through this member when given kProbe, so it must be set
    // before the walks. It is cleared after them because the probe lives on this stack frame.
    probe_ = &probe;
    btVector3 mn, mx;
    shape->getAabb(probe.getWorldTransform(), mn, mx);
    Bounds box{FromBt(mn), FromBt(mx)};
    auto visit = [&](uint32_t slot) {
        // The trees hold fat boxes, so many leaves found here are not near enough. Those dropped
        // by the tight box are not noted as seen, since the filter's verdict on them cannot change
        // the answer.
        if (!bounds_[slot].Intersects(box)) return;
        const bool ok = accept(slot);
        answer.seen.push_back(QueryMemo::Seen(slot, ok));
        if (ok && TouchingExact(kProbe, pose, slot)) answer.found.push_back(slot);
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
    if (triggers) bullet_->ForEachIn(TreeKind::Trigger, box, visit);
    probe_ = nullptr;
    bullet_->memo.Keep(answer);
    out.insert(out.end(), answer.found.begin(), answer.found.end());
}

// Searches solids only and uses no memo, so each call tests afresh. A slot gives at most one
// contact, its deepest.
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
        // A new callback for each slot, or the depth of one collider would hide shallower contacts
        // with the next.
        DeepestCallback cb;
        bullet_->world.contactPairTest(&probe, &Object(slot), cb);
        if (cb.depth > 0) out.push_back({slot, cb.normal.Normalized(), cb.depth});
    };
    bullet_->ForEachIn(TreeKind::Solid, box, visit);
}

}  // namespace engine
