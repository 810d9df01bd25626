// Private to the physics module: the Physics system's state, shared by its trigger step
// (physics.cpp) and its queries (physics_queries.cpp).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/collision_backend.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/trigger_tracker.hpp"
#include "engine/scene/world.hpp"

namespace engine {

struct Physics::Impl final : TransformWatcher {
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    // Why a slot passed by waits for its sync: a query could not hit it (it is a trigger the
    // query ignored, or its layer was outside the mask). One whose transform or state changed
    // is marked in `touchedFlags` instead.
    enum class Pending : uint8_t { None, ForTriggers, ForLayers };
    // Read for every collider by every fixed step's sync and by the trigger pass: kept small
    // and apart from what only deliveries read; what the walk over all slots reads comes first.
    struct Slot {
        // The first line: all that the walk over every slot, the pair loop and a query passing
        // a slot by read.
        Collider* collider = nullptr;  // null while the slot is free
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        CharacterController* body = nullptr;
        Handle handle;
        Pending pending = Pending::None;
        // Switched off and out of the world: only Refresh, which every switch calls, wakes it.
        bool asleep = false;
        // Its transform had a parent when last posed: moved by ancestors that tell no one, so
        // its stamp is read instead.
        bool nested = false;
        bool listedNested = false;  // in nestedSlots
        bool inWorld = false;
        TreeKind tree = TreeKind::None;
        uint8_t layer = 0;
        bool isController = false;
        bool built = false;
        bool trigger = false;
        bool centred = true;  // no offset from the transform
        ColliderShape kind = ColliderShape::Sphere;
        uint64_t stamp = 0;
        uint64_t bodyEpoch = 0;
        // The shape as last built, to notice edits of the public fields.
        Vec3 dims, center, scale;
    };
    // Who hears a collider's trigger events: its object's behaviours, valid while the object's
    // component list keeps its version.
    struct Listeners {
        uint32_t componentsVersion = 0;
        bool known = false;
        std::vector<Behaviour*> behaviours;
        // Some behaviour there may still want Stay events.
        bool hearsStay = true;
        void AskHearsStay() {
            hearsStay = false;
            for (Behaviour* b : behaviours) hearsStay |= b->hearsTriggerStay();
        }
    };

    explicit Impl(World& w) : world(w) {}

    // A watched transform changed: every collider on it waits for a sync.
    // Dense, apart from the slots: a crowd's moves write only here.
    void TransformChanged(uint32_t token) override {
        for (uint32_t s = token; s < nextOnTransform.size(); s = nextOnTransform[s]) Touch(s);
    }
    void Touch(uint32_t s) {
        if (touchedFlags[s]) return;
        touchedFlags[s] = 1;
        touched.push_back(s);
    }
    // Watches the collider's transform, or stops, keeping the other colliders on it watched.
    void Watch(uint32_t s);
    void Unwatch(uint32_t s);

    World& world;
    CollisionBackend backend;
    TriggerTracker tracker;
    std::vector<Slot> slots;
    std::vector<Listeners> listeners;  // by slot
    std::vector<uint32_t> freeSlots;
    // Freed slots wait for the next trigger step, which drops the last pairs naming them.
    std::vector<uint32_t> pendingFree;
    std::vector<CharacterController*> controllers;
    uint64_t bodyEpoch = 1;
    uint64_t refreshes = 0;  // calls of Refresh: a collider may have been switched
    // The world's change epoch at the last sync: nested colliders cannot have moved since.
    uint64_t syncedEpoch = 0;
    size_t live = 0;
    // Slots waiting for a sync: touched, and passed by, by why; an entry counts only while its
    // slot's flag or pending says so.
    std::vector<uint32_t> touched, forTriggers, forLayers, spare;
    std::vector<uint8_t> touchedFlags;  // by slot
    // By slot, set by the fixed step's sync: no behaviour on the object listens to stays, as
    // its component list stood. Until something is switched, made or destroyed, a Stay between
    // two such slots is passed over from here, without a look at the pair.
    std::vector<uint8_t> deaf;
    // By slot, what the pair loop reads, dense: the handle, and the handle indices of the
    // object and of the character body (0 for none), which tell a collider's own partners.
    struct PairKey {
        Handle handle;
        uint32_t object = 0;
        uint32_t body = 0;
    };
    std::vector<PairKey> pairKeys;
    void SetBody(uint32_t s, CharacterController* body) {
        slots[s].body = body;
        pairKeys[s].body = body ? body->handle().index : 0;
    }
    // By slot, what the sync needs of the listeners, dense: one more than the component list's
    // version they were read for while none of them hears stays, else 0.
    std::vector<uint32_t> quietAt;
    void NoteHeard(uint32_t s) {
        const Listeners& l = listeners[s];
        quietAt[s] = l.known && !l.hearsStay ? l.componentsVersion + 1 : 0;
    }
    // By slot: free, or asleep (its collider switched off) until a Refresh. The walk over every
    // slot passes these by without reading them: a crowd's switched-off parts are half its slots.
    std::vector<uint8_t> idle;
    // By slot: the next collider on the same transform, which tells only the first.
    std::vector<uint32_t> nextOnTransform;
    std::vector<uint32_t> nestedSlots;

    std::vector<uint64_t> candidates;
    std::vector<TriggerPair> current;
    std::vector<TriggerEvent> events;

    CharacterController* FindBody(Transform* t) const;

    // Shape and pose up to date with the component and its transform; true if it was rebuilt.
    bool Pose(uint32_t s);
    void Rebuild(uint32_t s, Vec3 dims, Vec3 scale);
    bool ValidMesh(MeshCollider& m);
    void Sync(uint32_t s);
    // The common case of Sync, inline: nothing changed, or a collider on a transform without
    // a parent that only moved; `moved` false vouches that its transform did not change. False
    // leaves the slot to Sync.
    bool QuickSync(uint32_t s, bool moved);
    // Every slot's shape fields and layer, and the poses of those that moved.
    void SyncAll();
    // For queries between fixed steps: the colliders that moved or changed and that a query
    // with this mask could hit; the others keep waiting.
    void SyncFor(uint32_t mask, bool triggers);
    // Syncs a waiting slot, or files it under why the query cannot hit it.
    void SyncOrDefer(uint32_t s, uint32_t mask, bool triggers);

    // The object's behaviours, found again only when its component list changed.
    void RefreshBehaviours(uint32_t s, GameObject& go);
    // Whether the collider's object has a behaviour that listens to stays.
    bool HearsStay(uint32_t s);

    // Tells the behaviours on `self`'s object, each checked again just before its call, since an
    // earlier callback may have destroyed, disabled or moved anything.
    void Deliver(Collider& self, Collider& other, TriggerPhase phase);
    // Both sides of a pair, lower handle first.
    void Notify(Collider& a, Collider& b, TriggerPhase phase);

    // Query helpers: a controller's capsule, what it collides with, what a layer mask admits.
    QueryShape BodyQuery(const CharacterController& cc, Vec3& center);
    CollisionBackend::Filter BodyFilter(const CharacterController& cc, uint32_t mask);
    CollisionBackend::Filter LayerFilter(uint32_t mask);
};

}  // namespace engine
