// The Physics system: collider slots synced from their transforms (only what moved) and the
// trigger step (broadphase pairs, filters, exact tests, diff, delivery).
#include "engine/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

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
            sl.body = FindBody(&t);
            sl.bodyEpoch = bodyEpoch;
        }
        return false;
    }
    // Without a parent the world pose is the local one, with no walk up the hierarchy.
    const bool root = t.parent() == nullptr;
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
    sl.body = controllers.empty() ? nullptr : FindBody(&t);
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
        if (sl.inWorld) {
            backend.SetTree(s, TreeKind::None);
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
    // Left where it is unless it joins, or its shape (and with it perhaps its tree) changed.
    if (sl.inWorld && !rebuilt) return;
    if (!sl.inWorld) ++live;
    backend.SetTree(s, sl.trigger ? TreeKind::Trigger : TreeKind::Solid);
    sl.inWorld = true;
}

bool Physics::Impl::QuickSync(uint32_t s) {
    Slot& sl = slots[s];
    const Collider& c = *sl.collider;
    if (!sl.inWorld || !sl.built || !c.isLive() || c.isTrigger != sl.trigger ||
        !Same(c.center, sl.center) || !Same(DimsOf(c, sl.kind, sl.isController), sl.dims) ||
        uint8_t(sl.object->layer & 31) != sl.layer || sl.bodyEpoch != bodyEpoch)
        return false;
    const Transform& t = *sl.transform;
    const uint64_t stamp = t.changeStamp();
    if (stamp == sl.stamp) return true;
    // A sphere on its own transform, which has no parent to ask and no rotation to take.
    if (sl.kind != ColliderShape::Sphere || !sl.centred || !controllers.empty() || t.parent() ||
        !Same(t.localScale(), sl.scale))
        return false;
    backend.PlaceRound(s, t.localPosition());
    sl.stamp = stamp;
    return true;
}

void Physics::Impl::SyncAll() {
    // Each slot reads three objects scattered over the heap: ask for the lines it reads (both
    // ends of the collider's fields, the transform's pose and stamp, the object's layer) a few
    // slots ahead.
    constexpr uint32_t kAhead = 8;
    const uint32_t n = uint32_t(slots.size());
    for (uint32_t s = 0; s < n; ++s) {
        if (s + kAhead < n) {
            const Slot& next = slots[s + kAhead];
            if (next.collider && !next.asleep) {
                const char* c = reinterpret_cast<const char*>(next.collider);
                const char* t = reinterpret_cast<const char*>(next.transform);
                __builtin_prefetch(c);
                __builtin_prefetch(c + sizeof(Collider));
                __builtin_prefetch(t + 48);
                __builtin_prefetch(t + sizeof(Transform) - 8);
                __builtin_prefetch(&next.object->layer);
            }
        }
        if (slots[s].collider && !slots[s].asleep && !QuickSync(s)) Sync(s);
    }
    syncedEpoch = world.changeEpoch();
    dirty = false;
}

void Physics::Impl::SyncMoved() {
    // Only the transform's stamp is read, a few slots ahead as in SyncAll.
    constexpr uint32_t kAhead = 8;
    const uint32_t n = uint32_t(slots.size());
    for (uint32_t s = 0; s < n; ++s) {
        if (s + kAhead < n && slots[s + kAhead].collider && slots[s + kAhead].inWorld)
            __builtin_prefetch(reinterpret_cast<const char*>(slots[s + kAhead].transform) +
                               sizeof(Transform) - 8);
        const Slot& sl = slots[s];
        if (sl.collider && sl.inWorld && sl.transform->changeStamp() != sl.stamp) Sync(s);
    }
    syncedEpoch = world.changeEpoch();
}

void Physics::Impl::RefreshBehaviours(uint32_t s, GameObject& go) {
    Listeners& sl = listeners[s];
    if (sl.known && sl.componentsVersion == go.componentsVersion()) return;
    sl.known = true;
    sl.componentsVersion = go.componentsVersion();
    sl.behaviours.clear();
    for (auto& c : go.components())
        if (c->isBehaviour()) sl.behaviours.push_back(static_cast<Behaviour*>(c.get()));
    sl.AskHearsStay();
}

bool Physics::Impl::HearsStay(uint32_t s) {
    Slot& sl = slots[s];
    if (!sl.collider || sl.object->destroyed()) return false;
    RefreshBehaviours(s, *sl.object);
    return listeners[s].hearsStay;
}

void Physics::Impl::Deliver(Collider& self, Collider& other, TriggerPhase phase) {
    GameObject& go = self.gameObject();
    uint32_t s = self.slot_;
    if (go.destroyed() || s >= slots.size() || slots[s].collider != &self) return;
    RefreshBehaviours(s, go);
    for (size_t i = 0;; ++i) {
        // Looked up afresh each time: a callback may add colliders and move the slots.
        if (slots[s].collider != &self || i >= listeners[s].behaviours.size()) return;
        Behaviour* b = listeners[s].behaviours[i];
        if (b->destroyed() || go.destroyed() || !b->isActiveAndEnabled()) continue;
        if (phase == TriggerPhase::Stay && !b->hearsTriggerStay()) continue;
        switch (phase) {
            case TriggerPhase::Enter:
                b->OnTriggerEnter(other);
                break;
            case TriggerPhase::Stay:
                b->OnTriggerStay(other);
                if (!b->hearsTriggerStay()) {
                    // That one was the default: the list is asked again whether anyone listens.
                    if (slots[s].collider == &self) listeners[s].AskHearsStay();
                }
                break;
            case TriggerPhase::Exit:
                b->OnTriggerExit(other);
                break;
        }
    }
}

void Physics::Impl::Notify(Collider& a, Collider& b, TriggerPhase phase) {
    // Both stay in memory to the frame's end even if a callback destroys them; Deliver skips
    // the side that was.
    Deliver(a, b, phase);
    Deliver(b, a, phase);
}

Physics::Physics(World& world) : System(world), impl_(std::make_unique<Impl>(world)) {
    for (auto& m : layerMatrix_) m = kAllLayers;
}

Physics::~Physics() {
    for (auto& sl : impl_->slots)
        if (sl.collider) sl.collider->physics_ = nullptr;
}

void Physics::Add(Collider& c) {
    Impl& im = *impl_;
    uint32_t s;
    if (!im.freeSlots.empty()) {
        s = im.freeSlots.back();
        im.freeSlots.pop_back();
    } else {
        s = uint32_t(im.slots.size());
        im.slots.emplace_back();
        im.listeners.emplace_back();
    }
    Impl::Slot& sl = im.slots[s];
    sl = {};
    im.listeners[s] = {};
    sl.collider = &c;
    sl.kind = c.shape();
    sl.handle = c.handle();
    sl.object = &c.gameObject();
    sl.transform = &c.transform();
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        sl.isController = true;
        im.controllers.push_back(cc);
        ++im.bodyEpoch;
    }
    c.slot_ = s;
    im.dirty = true;
}

void Physics::Remove(Collider& c) {
    Impl& im = *impl_;
    uint32_t s = c.slot_;
    if (s >= im.slots.size() || im.slots[s].collider != &c) return;
    Impl::Slot& sl = im.slots[s];
    if (sl.inWorld) --im.live;
    im.backend.SetTree(s, TreeKind::None);
    sl.inWorld = false;
    if (sl.isController) {
        std::erase(im.controllers, static_cast<CharacterController*>(&c));
        ++im.bodyEpoch;
    }
    // Its pairs end now, while both colliders are still in memory to be named.
    auto pairs = im.tracker.PairsOf(s);
    std::vector<uint32_t> ending(pairs.begin(), pairs.end());
    for (uint32_t k : ending) {
        if (im.tracker.dropped(k)) continue;
        im.tracker.Drop(k);
        TriggerPair p = im.tracker.pair(k);
        Collider* a = im.slots[p.slotA].collider;
        Collider* b = im.slots[p.slotB].collider;
        if (a && b) im.Notify(*a, *b, TriggerPhase::Exit);
    }
    im.backend.Release(s);
    im.slots[s] = {};
    im.listeners[s] = {};
    im.pendingFree.push_back(s);
    c.slot_ = UINT32_MAX;
    im.dirty = true;
}

void Physics::Refresh(Collider& c, bool rebuild) {
    Impl& im = *impl_;
    if (c.slot_ >= im.slots.size()) return;
    if (rebuild) im.slots[c.slot_].built = false;
    im.slots[c.slot_].asleep = false;
    im.dirty = true;
}

Bounds Physics::BoundsOf(const Collider& c) {
    Impl& im = *impl_;
    if (c.slot_ >= im.slots.size()) return {};
    im.Pose(c.slot_);
    return im.backend.bounds(c.slot_);
}

void Physics::SyncTransforms() {
    if (impl_->dirty)
        impl_->SyncAll();
    else if (impl_->syncedEpoch != world_.changeEpoch())
        impl_->SyncMoved();
}

size_t Physics::colliderCount() const {
    return impl_->live;
}

void Physics::FixedStep() {
    Impl& im = *impl_;
    // Every slot, moved or not: shape fields and layers change without telling anyone.
    im.SyncAll();
    im.backend.Optimize();

    im.candidates.clear();
    im.backend.CandidatePairs(layerMatrix_, im.candidates);
    im.current.clear();
    // The slots of a pair are scattered: asked for a few pairs ahead.
    constexpr size_t kAhead = 8;
    const size_t pairs = im.candidates.size();
    for (size_t i = 0; i < pairs; ++i) {
        if (i + kAhead < pairs) {
            uint64_t next = im.candidates[i + kAhead];
            const uint32_t na = uint32_t(next >> 32),
                           nb = uint32_t(next & ~CollisionBackend::kTouching);
            __builtin_prefetch(&im.slots[na]);
            __builtin_prefetch(&im.slots[nb]);
            if (!(next & CollisionBackend::kTouching)) {
                im.backend.Prefetch(na);
                im.backend.Prefetch(nb);
            }
        }
        const uint64_t key = im.candidates[i];
        bool touching = key & CollisionBackend::kTouching;
        uint32_t a = uint32_t(key >> 32), b = uint32_t(key & ~CollisionBackend::kTouching);
        const Impl::Slot& sa = im.slots[a];
        const Impl::Slot& sb = im.slots[b];
        if (sa.object == sb.object || (sa.body && sa.body == sb.body)) continue;
        if (!touching && !im.backend.Touching(a, b)) continue;
        if (sb.handle < sa.handle)
            im.current.push_back({sb.handle, sa.handle, b, a});
        else
            im.current.push_back({sa.handle, sb.handle, a, b});
    }
    im.tracker.Update(im.current, im.events);
    im.freeSlots.insert(im.freeSlots.end(), im.pendingFree.begin(), im.pendingFree.end());
    im.pendingFree.clear();

    // Delivered only now, from a list of their own: callbacks may add, move and destroy.
    std::vector<TriggerEvent> events;
    events.swap(im.events);
    // Each event reads both colliders and objects, and their listeners: asked for ahead too.
    auto ask = [&im](uint32_t s) {
        const Impl::Slot& sl = im.slots[s];
        if (!sl.collider) return;
        __builtin_prefetch(sl.collider);
        __builtin_prefetch(sl.object);
        __builtin_prefetch(&im.listeners[s]);
    };
    for (size_t i = 0; i < events.size(); ++i) {
        if (i + kAhead < events.size()) {
            ask(events[i + kAhead].pair.slotA);
            ask(events[i + kAhead].pair.slotB);
        }
        const TriggerEvent& ev = events[i];
        Collider* a = im.slots[ev.pair.slotA].collider;
        Collider* b = im.slots[ev.pair.slotB].collider;
        if (!a || !b || a->handle() != ev.pair.a || b->handle() != ev.pair.b) continue;
        if (ev.phase != TriggerPhase::Exit && !(a->isLive() && b->isLive())) {
            // An earlier callback switched one side off: it never entered, or it leaves now.
            bool wasIn = ev.phase == TriggerPhase::Stay;
            im.tracker.Drop(ev.tracked);
            if (wasIn) im.Notify(*a, *b, TriggerPhase::Exit);
            continue;
        }
        if (ev.phase == TriggerPhase::Stay && !im.HearsStay(ev.pair.slotA) &&
            !im.HearsStay(ev.pair.slotB))
            continue;
        im.Notify(*a, *b, ev.phase);
    }
    events.clear();
    if (im.events.empty()) im.events.swap(events);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    uint32_t a = uint32_t(layer1 & 31), b = uint32_t(layer2 & 31);
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !((layerMatrix_[layer1 & 31] >> (layer2 & 31)) & 1u);
}

}  // namespace engine
