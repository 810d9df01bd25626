// The Physics system's queries: rays, line tests, overlaps and sweeps for the game, and the
// capsule casts and overlap recovery CharacterController::Move is built on.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/physics/physics_impl.hpp"

namespace engine {
namespace {

// Each world query here brings the colliders it could hit up to date with SyncFor, searches the
// backend with a filter over slots, then turns the winning slot back into its collider. The body
// calls at the end skip that sync and see shapes as last posed. Searches along a direction are cut
// to this length, so an infinite maxDistance still gives a finite end point.
constexpr float kMaxQueryLength = 1e5f;
constexpr int kResolveIterations = 4;

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Rotation taking the y axis onto `dir`.
Quat FromUp(Vec3 dir) {
    // A capsule with coinciding end points gives a zero direction here and keeps the identity
    // rotation.
    Vec3 d = dir.Normalized();
    if (d.SqrMagnitude() == 0) return Quat::Identity();
    Vec3 axis = Vec3::Cross(Vec3::Up(), d);
    // Parallel to y the cross product gives no usable axis: up needs no turn, and down takes a
    // half turn about x.
    if (axis.SqrMagnitude() < 1e-12f)
        return d.y > 0 ? Quat::Identity() : Quat::AngleAxis(180, Vec3::Right());
    return Quat::AngleAxis(Vec3::Angle(Vec3::Up(), d), axis.Normalized());
}

RaycastHit ToHit(const BackendHit& bh, Collider* collider, float length) {
    return {collider, bh.point, bh.normal, bh.fraction * length};
}

}  // namespace

// Capsule at world scale: the radius takes the larger horizontal scale, the height the vertical
// one. Radius 0.5 and height 2 at scale (1, 2, 1) give a half segment of 4 * 0.5 - 0.5 = 1.5. A
// height under two radii clamps to 0, which leaves a sphere.
QueryShape Physics::Impl::BodyQuery(const CharacterController& cc, Vec3& center) {
    Transform& t = cc.transform();
    Vec3 s = Abs(t.lossyScale());
    float r = cc.radius * std::max(s.x, s.z);
    float h = cc.height * s.y;
    center = t.TransformPoint(cc.center);
    return {std::max(r, 1e-4f), std::max(0.0f, h * 0.5f - r), Quat::Identity()};
}

// Leaves out the controller itself, other colliders on its object, and those whose slot names it
// as their body, such as parts on child objects. The filter holds `cc` by reference, so it must
// not outlive the call it is made for.
CollisionBackend::Filter Physics::Impl::BodyFilter(const CharacterController& cc, uint32_t mask) {
    return [this, &cc, mask](uint32_t s) {
        const Slot& sl = slots[s];
        return sl.collider && sl.collider != &cc && sl.object != &cc.gameObject() &&
               sl.body != &cc && sl.collider->isLive() && ((mask >> (sl.object->layer & 31)) & 1u);
    };
}

// Reads the object's layer as it is now, not the slot's copy, so a collider whose sync was put off
// for its layer is still judged rightly.
CollisionBackend::Filter Physics::Impl::LayerFilter(uint32_t mask) {
    return [this, mask](uint32_t s) {
        const Slot& sl = slots[s];
        // Destroyed since the last full sync, it may still stand in a tree.
        return sl.collider && sl.collider->isLive() && ((mask >> (sl.object->layer & 31)) & 1u);
    };
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    Vec3 d = direction.Normalized();
    float len = std::min(maxDistance, kMaxQueryLength);
    // Written as !(len > 0) so that a NaN distance is refused along with zero and negative ones.
    if (d.SqrMagnitude() == 0 || !(len > 0)) return false;
    SyncFor(layerMask, false);
    BackendHit bh;
    if (!impl_->backend.Raycast(origin, origin + d * len, false, impl_->LayerFilter(layerMask), bh))
        return false;
    // The fraction is of the shortened segment, so it is scaled by len and not maxDistance: 0.0002
    // of 1e5 is 20. On a miss `hit` keeps its old contents.
    hit = ToHit(bh, impl_->slots[bh.slot].collider, len);
    return true;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

// Coinciding points give a zero direction, which Raycast answers with false.
bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask) {
    return Raycast(start, end - start, hit, Vec3::Distance(start, end), layerMask);
}

bool Physics::Linecast(Vec3 start, Vec3 end, uint32_t layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

bool Physics::CheckSphere(Vec3 center, float radius, uint32_t layerMask, bool includeTriggers) {
    return !OverlapSphere(center, radius, layerMask, includeTriggers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                              bool includeTriggers) {
    SyncFor(layerMask, includeTriggers);
    std::vector<uint32_t> found;
    impl_->backend.Overlap({radius, 0, Quat::Identity()}, center, includeTriggers,
                           impl_->LayerFilter(layerMask), found);
    std::vector<Collider*> out;
    for (uint32_t s : found) out.push_back(impl_->slots[s].collider);
    // Sorted by handle, so the result does not depend on the order in which the backend found the
    // slots.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->handle() < b->handle(); });
    return out;
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask) {
    return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask);
}

bool Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit,
                          float maxDistance, uint32_t layerMask) {
    Vec3 d = direction.Normalized();
    float len = std::min(maxDistance, kMaxQueryLength);
    if (d.SqrMagnitude() == 0 || !(len > 0)) return false;
    SyncFor(layerMask, false);
    // The points are the centres of the end caps: (0, 0, 0) and (0, 2, 0) give a centre at y = 1
    // and a half segment of 1.
    Vec3 center = (point1 + point2) * 0.5f;
    QueryShape q{radius, Vec3::Distance(point1, point2) * 0.5f, FromUp(point2 - point1)};
    BackendHit bh;
    if (!impl_->backend.Sweep(q, center, center + d * len, false, impl_->LayerFilter(layerMask),
                              bh))
        return false;
    hit = ToHit(bh, impl_->slots[bh.slot].collider, len);
    return true;
}

void Physics::BodyShape(const CharacterController& body, Vec3& center, float& radius,
                        float& halfSegment) {
    QueryShape q = impl_->BodyQuery(body, center);
    radius = q.radius;
    halfSegment = q.halfHeight;
}

// Sweeps from the `center` passed in, not from the transform's own, so a position can be tried
// before the body is moved there.
bool Physics::CastBody(const CharacterController& body, Vec3 center, Vec3 delta, RaycastHit& hit) {
    Vec3 ignored;
    QueryShape q = impl_->BodyQuery(body, ignored);
    BackendHit bh;
    uint32_t mask = LayerCollisionMask(body.gameObject().layer);
    if (!impl_->backend.Sweep(q, center, center + delta, false, impl_->BodyFilter(body, mask), bh))
        return false;
    hit = ToHit(bh, impl_->slots[bh.slot].collider, delta.Magnitude());
    return true;
}

bool Physics::RayBody(const CharacterController& body, Vec3 from, Vec3 to, RaycastHit& hit) {
    BackendHit bh;
    uint32_t mask = LayerCollisionMask(body.gameObject().layer);
    if (!impl_->backend.Raycast(from, to, false, impl_->BodyFilter(body, mask), bh)) return false;
    hit = ToHit(bh, impl_->slots[bh.slot].collider, Vec3::Distance(from, to));
    return true;
}

// Pushes out of the deepest contact only, then asks again, since one push can change the other
// overlaps. True means `center` was shifted, not that nothing overlaps after the last pass.
bool Physics::ResolveBody(const CharacterController& body, Vec3& center) {
    Vec3 ignored;
    QueryShape q = impl_->BodyQuery(body, ignored);
    uint32_t mask = LayerCollisionMask(body.gameObject().layer);
    auto filter = impl_->BodyFilter(body, mask);
    std::vector<BackendContact> contacts;
    bool moved = false;
    for (int i = 0; i < kResolveIterations; ++i) {
        contacts.clear();
        impl_->backend.Contacts(q, center, filter, contacts);
        auto deepest = std::max_element(contacts.begin(), contacts.end(),
                                        [](auto& x, auto& y) { return x.depth < y.depth; });
        if (deepest == contacts.end() || deepest->depth < 1e-4f) break;
        // The extra 1e-3 exceeds the 1e-4 cutoff above: a depth of 0.05 moves the centre by 0.051,
        // leaving a small gap.
        center += deepest->normal * (deepest->depth + 1e-3f);
        moved = true;
    }
    return moved;
}

}  // namespace engine
