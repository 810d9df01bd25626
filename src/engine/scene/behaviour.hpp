// A scripted component: enabled flag, the lifecycle, trigger callbacks and timed routines.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Collider;

// The callbacks every frame walks.
enum FrameCallback : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kFrameCallbacks };

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine up to its first wait. Empty handle if the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle, in the order of the frame. The frame stops calling a behaviour whose class
    // leaves FixedUpdate, Update or LateUpdate as they are here: an override must not call them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { unheard_ |= 1u << kFixedUpdate; }
    virtual void Update() { unheard_ |= 1u << kUpdate; }
    virtual void LateUpdate() { unheard_ |= 1u << kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // A behaviour that keeps this one is not told of stays again: most never listen, and a pair
    // can stay for the whole game.
    virtual void OnTriggerStay(Collider& /*other*/) { staysUnheard_ = true; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    bool hearsTriggerStay() const { return !staysUnheard_; }

    // Named operations called from animation events and scene bindings; true if handled.
    virtual bool Invoke(std::string_view /*operation*/) { return false; }

    bool started() const { return started_; }

private:
    friend class World;
    friend class GameObject;
    friend class BehaviourLists;
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool queued_ = false;
    bool staysUnheard_ = false;
    uint8_t unheard_ = 0;  // bits of the FrameCallbacks the class leaves alone
    uint32_t listSlot_[kFrameCallbacks] = {kNoSlot, kNoSlot, kNoSlot};
};

}  // namespace engine
