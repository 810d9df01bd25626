// The animator component: parameters with ids from name hashes, one state machine from its
// controller, and animation events that call named operations of the object's behaviours.
// It advances in the Animate phase with scaled time while active and enabled.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Base Layer.<name>"
    // Whole loops played plus the fraction of the current one; past 1 for a clip that ended.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    bool IsName(std::string_view name) const { return StringToHash(name) == shortNameHash; }
};

class Animator : public Behaviour {
  public:
    static int StringToHash(std::string_view name) { return engine::StringToHash(name); }

    // Replacing the controller starts its entry state; parameter ids stay valid, and values of
    // parameters that both controllers define with the same type are kept.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    void SetAvatar(std::shared_ptr<const Avatar> avatar) { avatar_ = std::move(avatar); }
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }

    void SetFloat(int id, float value);
    void SetBool(int id, bool value);
    void SetInteger(int id, int value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(int id) const;
    bool GetBool(int id) const;  // also a trigger's pending state
    int GetInteger(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool HasParameter(int id) const { return Find(id) != nullptr; }
    int parameterCount() const { return static_cast<int>(params_.size()); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Jumps to a state; events at the start time fire on the next advance.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // Multiplies every state's speed.
    float speed = 1.0f;

    // One step of the state machine: the first transition whose conditions hold, then time,
    // then the events passed. Called by the engine each frame; tests may call it directly.
    void Advance(float deltaTime);

  protected:
    void OnActiveChanged(bool active) override;

  private:
    struct Param {
        int id;
        std::string name;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Param* Find(int id);
    const Param* Find(int id) const;
    Param* Writable(int id, AnimatorParameterType type);
    void Warn(int id, const char* what);
    bool Holds(const AnimatorCondition& c) const;
    bool TryTransition();
    void Enter(const AnimatorState* state, float normalizedTime);
    void FireEvents(float from, float to, bool inclusive);
    void SendEvent(const AnimationEvent& e);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const Avatar> avatar_;
    std::vector<Param> params_;
    const AnimatorState* state_ = nullptr;
    float stateTime_ = 0;   // seconds into the current state, not wrapped
    bool entered_ = false;  // events at the entry time are still due
    std::vector<int> warned_;
    std::vector<std::string> warnedEvents_;
};

}  // namespace engine
