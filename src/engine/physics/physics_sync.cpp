// The Physics system's sync: collider slots posed from their transforms, only those that moved,
// and between fixed steps only those the query at hand could hit.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/physics.hpp"
#include "engine/physics/physics_impl.hpp"

namespace engine {
namespace {

// Bit for bit: a few integer compares, and a NaN field reads as unchanged rather than as
// changed on every step.
bool Same(const Vec3& a, const Vec3& b) {
    static_assert(sizeof(Vec3) == 12);
    uint64_t a01, b01;
    uint32_t a2, b2;
    std::memcpy(&a01, &a, 8);
    std::memcpy(&b01, &b, 8);
    std::memcpy(&a2, &a.z, 4);
    std::memcpy(&b2, &b.z, 4);
    return ((a01 ^ b01) | (a2 ^ b2)) == 0;
}
// The shape fields as numbers to compare, by kind rather than through a virtual call: every
// collider is checked on every step. Box: size; sphere: radius; capsule: radius, height and
// axis; mesh: vertex and index counts.
inline Vec3 DimsOf(const Collider& c, ColliderShape kind, bool controller) {
    // Spheres first and inline: most movers are.
    if (kind == ColliderShape::Sphere) return {static_cast<const SphereCollider&>(c).radius, 0, 0};
    switch (kind) {
        case ColliderShape::Box:
            return static_cast<const BoxCollider&>(c).size;
        case ColliderShape::Sphere:  // answered above
            break;
        case ColliderShape::Capsule:
            if (controller) {
                auto& cc = static_cast<const CharacterController&>(c);
                return {cc.radius, cc.height, 1};
            } else {
                auto& cap = static_cast<const CapsuleCollider&>(c);
                return {cap.radius, cap.height, float(cap.direction)};
            }
        case ColliderShape::Mesh: {
            auto& m = static_cast<const MeshCollider&>(c);
            return {float(m.vertices.size()), float(m.indices.size()), 0};
        }
    }
    return {};
}

Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A shape's size at the object's world scale. Capsules and spheres stay round: they take the
// largest scale across them.
ShapeSpec SpecOf(Collider& c, ColliderShape kind, Vec3 dims, Vec3 scale) {
    ShapeSpec spec;
    spec.kind = kind;
    Vec3 s = Abs(scale);
    switch (spec.kind) {
        case ColliderShape::Box:
            spec.dims = Vec3::Scale(dims, s);
            break;
        case ColliderShape::Sphere:
            spec.dims = {dims.x * std::max({s.x, s.y, s.z}), 0, 0};
            break;
        case ColliderShape::Capsule: {
            int axis = std::clamp(int(dims.z), 0, 2);
            float across = axis == 0   ? std::max(s.y, s.z)
                           : axis == 1 ? std::max(s.x, s.z)
                                       : std::max(s.x, s.y);
            spec.dims = {dims.x * across, dims.y * s[axis], float(axis)};
            break;
        }
        case ColliderShape::Mesh: {
            auto& mesh = static_cast<MeshCollider&>(c);
            spec.vertices = &mesh.vertices;
            spec.indices = &mesh.indices;
            spec.scale = scale;
            break;
        }
    }
    return spec;
}

}  // namespace

CharacterController* Physics::Impl::FindBody(Transform* t) const {
    if (controllers.empty()) return nullptr;
    for (; t; t = t->parent())
        for (CharacterController* cc : controllers)
            if (&cc->gameObject() == &t->gameObject()) return cc;
    return nullptr;
}

bool Physics::Impl::Pose(uint32_t s) {
    Slot& sl = slots[s];
    Collider& c = *sl.collider;
    Transform& t = *sl.transform;
    Vec3 dims = DimsOf(c, sl.kind, sl.isController);
    bool rebuild = !sl.built || !Same(dims, sl.dims) || !Same(c.center, sl.center) ||
                   c.isTrigger != sl.trigger;
    const uint64_t stamp = t.changeStamp();
    if (stamp == sl.stamp && !rebuild) {
        if (sl.bodyEpoch != bodyEpoch) {
            SetBody(s, FindBody(&t));
            sl.bodyEpoch = bodyEpoch;
        }
        return false;
    }
    // Without a parent the world pose is the local one, with no walk up the hierarchy.
    const bool root = t.parent() == nullptr;
    sl.nested = !root;
    if (sl.nested && !sl.listedNested) {
        sl.listedNested = true;
        nestedSlots.push_back(s);
    }
    Vec3 scale = sl.scale;
    if (stamp != sl.stamp) {
        scale = root ? t.localScale() : t.lossyScale();
        if (!Same(scale, sl.scale)) rebuild = true;
    }
    if (rebuild) Rebuild(s, dims, scale);
    Vec3 at = !sl.centred ? t.TransformPoint(sl.center) : root ? t.localPosition() : t.position();
    // Round shapes about their origin need no rotation to be placed.
    if (sl.kind == ColliderShape::Sphere || sl.isController)
        backend.PlaceRound(s, at);
    else
        backend.Place(s, at, root ? t.localRotation() : t.rotation());
    sl.stamp = stamp;
    SetBody(s, controllers.empty() ? nullptr : FindBody(&t));
    sl.bodyEpoch = bodyEpoch;
    return rebuild;
}

void Physics::Impl::Rebuild(uint32_t s, Vec3 dims, Vec3 scale) {
    Slot& sl = slots[s];
    Collider& c = *sl.collider;
    if (sl.kind == ColliderShape::Mesh && !ValidMesh(static_cast<MeshCollider&>(c))) {
        ShapeSpec empty;
        empty.kind = ColliderShape::Mesh;
        backend.Build(s, empty);
    } else {
        backend.Build(s, SpecOf(c, sl.kind, dims, scale));
    }
    sl.built = true;
    sl.dims = dims;
    sl.center = c.center;
    sl.centred = c.center.x == 0 && c.center.y == 0 && c.center.z == 0;
    sl.trigger = c.isTrigger;
    sl.scale = scale;
}

bool Physics::Impl::ValidMesh(MeshCollider& m) {
    for (int i : m.indices)
        if (i < 0 || size_t(i) >= m.vertices.size()) {
            world.log().Error("MeshCollider on '" + m.gameObject().name +
                              "' has a triangle index out of range; it collides with nothing");
            return false;
        }
    return true;
}

void Physics::Impl::Sync(uint32_t s) {
    Slot& sl = slots[s];
    if (!sl.collider) return;
    if (!sl.collider->isLive()) {
        sl.asleep = true;
        idle[s] = 1;
        if (sl.inWorld) {
            backend.SetTree(s, TreeKind::None);
            sl.tree = TreeKind::None;
            sl.inWorld = false;
            --live;
        }
        return;
    }
    bool rebuilt = Pose(s);
    uint8_t layer = uint8_t(sl.object->layer & 31);
    if (layer != sl.layer || !sl.inWorld) {
        sl.layer = layer;
        backend.SetLayer(s, layer);
    }
    // Left where it is unless it joins, or its shape (and with it perhaps its tree) changed,
    // also when bounds() rebuilt it in between.
    const TreeKind tree = sl.trigger ? TreeKind::Trigger : TreeKind::Solid;
    if (sl.inWorld && !rebuilt && sl.tree == tree) return;
    if (!sl.inWorld) ++live;
    backend.SetTree(s, tree);
    sl.tree = tree;
    sl.inWorld = true;
}

bool Physics::Impl::QuickSync(uint32_t s, bool moved) {
    Slot& sl = slots[s];
    const Collider& c = *sl.collider;
    if (!sl.inWorld || !sl.built || !c.isLive() || c.isTrigger != sl.trigger ||
        sl.tree != (sl.trigger ? TreeKind::Trigger : TreeKind::Solid) ||
        !Same(c.center, sl.center) || !Same(DimsOf(c, sl.kind, sl.isController), sl.dims) ||
        uint8_t(sl.object->layer & 31) != sl.layer || sl.bodyEpoch != bodyEpoch)
        return false;
    // Neither it nor, without a parent, anything above it changed: no need to ask.
    if (!moved) return true;
    const Transform& t = *sl.transform;
    const uint64_t stamp = t.changeStamp();
    if (stamp == sl.stamp) return true;
    // On a transform of its own, as when last posed: the world pose is the local one, and the
    // body it belongs to can only be its own object's, which the body epoch vouches for.
    if (sl.nested || t.parent() || !Same(t.localScale(), sl.scale)) return false;
    Vec3 at = sl.centred ? t.localPosition() : t.TransformPoint(sl.center);
    if (sl.kind == ColliderShape::Sphere || sl.isController)
        backend.PlaceRound(s, at);
    else
        backend.Place(s, at, t.localRotation());
    sl.stamp = stamp;
    return true;
}

void Physics::Impl::SyncAll() {
    // Each awake slot reads its collider and object, and the transform of one that moved: asked
    // for a few slots ahead.
    constexpr uint32_t kAhead = 8;
    const uint32_t n = uint32_t(slots.size());
    // Listed again below, as the walk finds them.
    for (uint32_t s : nestedSlots) slots[s].listedNested = false;
    nestedSlots.clear();
    for (uint32_t s = 0; s < n; ++s) {
        if (s + kAhead < n && !idle[s + kAhead]) {
            const Slot& next = slots[s + kAhead];
            if (next.collider) {
                const char* c = reinterpret_cast<const char*>(next.collider);
                __builtin_prefetch(c);
                __builtin_prefetch(c + sizeof(Collider));
                __builtin_prefetch(&next.object->layer);
                if (quietAt[s + kAhead]) next.object->PrefetchComponentsVersion();
                if (touchedFlags[s + kAhead] || next.pending != Pending::None || next.nested)
                    next.transform->PrefetchPose();
            }
        }
        deaf[s] = 0;
        if (idle[s]) {
            // Never pending, never listed: nothing in the slot to clear.
            touchedFlags[s] = 0;
            continue;
        }
        Slot& sl = slots[s];
        const bool moved = touchedFlags[s] || sl.pending != Pending::None || sl.nested;
        touchedFlags[s] = 0;
        sl.pending = Pending::None;
        if (!sl.collider || sl.asleep) continue;
        if (!QuickSync(s, moved)) Sync(s);
        // Known deaf only while the component list is the one its listeners were read from.
        if (const uint32_t quiet = quietAt[s]; quiet && sl.inWorld)
            deaf[s] = quiet - 1 == sl.object->componentsVersion();
        if (sl.nested && !sl.asleep && !sl.listedNested) {
            sl.listedNested = true;
            nestedSlots.push_back(s);
        }
    }
    touched.clear();
    forTriggers.clear();
    forLayers.clear();
    syncedEpoch = world.changeEpoch();
}

void Physics::Impl::Watch(uint32_t s) {
    Transform& t = *slots[s].transform;
    nextOnTransform[s] = t.watcher() == this ? t.watchToken() : kNoSlot;
    t.SetWatcher(this, s);
}

void Physics::Impl::Unwatch(uint32_t s) {
    Transform& t = *slots[s].transform;
    if (t.watcher() != this) return;
    const uint32_t next = nextOnTransform[s];
    if (t.watchToken() == s) {
        if (next == kNoSlot)
            t.SetWatcher(nullptr, 0);
        else
            t.SetWatcher(this, next);
        return;
    }
    for (uint32_t p = t.watchToken(); p < slots.size(); p = nextOnTransform[p])
        if (nextOnTransform[p] == s) {
            nextOnTransform[p] = next;
            return;
        }
}

void Physics::Impl::SyncOrDefer(uint32_t s, uint32_t mask, bool triggers) {
    Slot& sl = slots[s];
    sl.pending = Pending::None;
    if (!sl.collider || sl.asleep) return;
    const Collider& c = *sl.collider;
    // Out of the solid tree now and after a sync: a query without triggers cannot hit it, and
    // the one with triggers that may finds it filed here. Switched off or not, it waits.
    const bool trigger = c.isTrigger && (sl.tree == TreeKind::Trigger || !sl.inWorld);
    if (trigger && !triggers) {
        sl.pending = Pending::ForTriggers;
        forTriggers.push_back(s);
        return;
    }
    if (c.isLive() && !((mask >> (sl.object->layer & 31)) & 1u)) {
        // The query's filter reads the layer as it is now, stale pose or not.
        sl.pending = trigger ? Pending::ForTriggers : Pending::ForLayers;
        (trigger ? forTriggers : forLayers).push_back(s);
        return;
    }
    Sync(s);
}

void Physics::Impl::SyncFor(uint32_t mask, bool triggers) {
    // Nested colliders moved if a stamp on their way up did.
    if (syncedEpoch != world.changeEpoch()) {
        for (size_t i = 0; i < nestedSlots.size(); ++i) {
            const Slot& sl = slots[nestedSlots[i]];
            if (sl.collider && sl.listedNested && !touchedFlags[nestedSlots[i]] &&
                sl.transform->changeStamp() != sl.stamp)
                Touch(nestedSlots[i]);
        }
        syncedEpoch = world.changeEpoch();
    }
    // Index loops: the lists are filled again as they are read. Each entry reads its slot and
    // its collider, scattered: asked for ahead.
    constexpr size_t kSlotAhead = 16, kColliderAhead = 8;
    for (size_t i = 0; i < touched.size(); ++i) {
        if (i + kSlotAhead < touched.size()) __builtin_prefetch(&slots[touched[i + kSlotAhead]]);
        if (i + kColliderAhead < touched.size())
            if (const Collider* next = slots[touched[i + kColliderAhead]].collider)
                __builtin_prefetch(reinterpret_cast<const char*>(next) + sizeof(Component));
        if (touchedFlags[touched[i]]) {
            touchedFlags[touched[i]] = 0;
            SyncOrDefer(touched[i], mask, triggers);
        }
    }
    touched.clear();
    auto again = [&](std::vector<uint32_t>& list, Pending why) {
        if (list.empty()) return;
        spare.swap(list);
        list.clear();
        for (uint32_t s : spare)
            if (slots[s].pending == why) SyncOrDefer(s, mask, triggers);
        spare.clear();
    };
    // Passed by for their layer: this query's mask may take them. Triggers wait for a query
    // that wants triggers.
    again(forLayers, Pending::ForLayers);
    if (triggers) again(forTriggers, Pending::ForTriggers);
}

}  // namespace engine
