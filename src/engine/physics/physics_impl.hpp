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

struct Physics::Impl {
    // Read for every collider by every fixed step's sync and by the trigger pass: kept small
    // and apart from what only deliveries read.
    struct Slot {
        Collider* collider = nullptr;  // null while the slot is free
        GameObject* object = nullptr;
        Transform* transform = nullptr;
        CharacterController* body = nullptr;
        uint64_t stamp = 0;
        uint64_t bodyEpoch = 0;
        // The shape as last built, to notice edits of the public fields.
        Vec3 dims, center, scale;
        Handle handle;
        ColliderShape kind = ColliderShape::Sphere;
        uint8_t layer = 0;
        bool inWorld = false;
        bool isController = false;
        bool built = false;
        bool trigger = false;
        bool centred = true;  // no offset from the transform
        // Switched off and out of the world: only Refresh, which every switch calls, wakes it.
        bool asleep = false;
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
    uint64_t syncedEpoch = 0;
    bool dirty = true;
    size_t live = 0;

    std::vector<uint64_t> candidates;
    std::vector<TriggerPair> current;
    std::vector<TriggerEvent> events;

    CharacterController* FindBody(Transform* t) const;

    // Shape and pose up to date with the component and its transform; true if it was rebuilt.
    bool Pose(uint32_t s);
    void Rebuild(uint32_t s, Vec3 dims, Vec3 scale);
    bool ValidMesh(MeshCollider& m);
    void Sync(uint32_t s);
    // The common case of Sync, inline: nothing changed, or a sphere that only moved. False
    // leaves the slot to Sync.
    bool QuickSync(uint32_t s);
    void SyncAll();
    // For queries between fixed steps: only the colliders whose transforms moved.
    void SyncMoved();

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
