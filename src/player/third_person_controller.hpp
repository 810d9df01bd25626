// The player's character. This header holds the one class; its source is split by concern:
// motion (start-up, walking, jumping, the ground probe, knockback, the trip home, the sign) in
// third_person_movement.cpp, and the actions on memes and rivals in third_person_actions.cpp.
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class CharacterInputs;

class ThirdPersonController : public engine::Behaviour {
  public:
    // The sign is shown while the camera is closer than this.
    static constexpr float kSignDistance = 30.0f;
    // The fall pose is held this long after a knockback's push has faded.
    static constexpr float kKnockbackRestSeconds = 3.0f;
    // The trip home stands the character in its fall pose for this push time plus the rest.
    static constexpr float kHomeKnockbackSeconds = 3.0f;
    // Walking speed once a carry ends, whatever item is held.
    static constexpr float kBaseMoveSpeed = 10.0f;

    // Configuration of the motion half.
    engine::Ref<engine::ParticleSystem> vfxHouse;
    float checkInterval = 1.0f;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Transform> pointRestartPlayer;
    engine::Ref<engine::Transform> cam;
    engine::Ref<engine::Transform> buttonTargetRot;
    engine::Ref<engine::Transform> objectToCheckUI;
    // One-shots play only while this source is enabled.
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clipJump;
    engine::AudioClipPtr clipHit;
    float MoveSpeed = 5.0f;
    float SprintSpeed = 5.335f;
    float RotationSmoothTime = 0.12f;
    float SpeedChangeRate = 10.0f;
    float JumpHeight = 1.2f;
    // Negative: down.
    float Gravity = -15.0f;
    float JumpTimeout = 0.5f;
    // Below the origin (the feet): the default puts the probe's centre 0.14 above them.
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    // The character's own layer must stay out, or the probe finds its own capsule.
    uint32_t GroundLayers = 1u;
    // Its yaw is the steering reference.
    engine::Ref<engine::GameObject> _mainCamera;

    // The sign check.
    float timer = 0.0f;
    bool shouldBeActive = false;
    // Walking is suspended while a knockback runs; the actions refuse too.
    bool isKnockbackActive = false;
    // The carry, set by the actions and ended by BackHouse.
    bool isSteal = false;
    engine::Ref<engine::GameObject> memeSteal;
    // The last ground probe.
    bool Grounded = true;

    // Actions on memes and rivals: their fields and operations join here
    // (third_person_actions.cpp).

    void Start() override;
    void Update() override;
    // Named operations for scene controls and animation events: "BackHouse", "JumpSound";
    // the actions add theirs.
    bool Invoke(std::string_view operation) override;

    // Sends the character home, ending any carry; it stands in its fall pose for 6 seconds.
    void BackHouse();
    // Called by an event of the jump animation.
    void JumpSound();
    // Stops the running knockback, if any, and starts this one in its place. `force` is the
    // push in units/s at the start; it fades to 0 over `duration`, then 3 more seconds pass.
    void StartKnockback(engine::Vec3 direction, float force, float duration);

    // Motion state, read-only, for the other half, the pause menu and tests.
    float speed() const { return _speed; }
    float animationBlend() const { return _animationBlend; }
    float targetRotation() const { return _targetRotation; }
    float verticalVelocity() const { return _verticalVelocity; }
    float jumpTimeoutDelta() const { return _jumpTimeoutDelta; }
    bool hasKnockbackRoutine() const { return static_cast<bool>(_knockbackRoutine); }

  private:
    void PlaceAtHome();
    void AssignAnimationIDs();
    void CheckSign();
    void JumpAndGravity();
    void GroundedCheck();
    void Walk();
    void TurnButtonHolder();
    engine::Routine KnockbackRoutine(engine::Vec3 direction, float force, float duration);
    // Puts a carried meme back on its own slot and ends the carry at the base speed.
    void ReturnCarriedMeme();
    void PlayOnce(const engine::AudioClipPtr& clip);
    void SetAnimatorBool(int id, bool value);
    void SetAnimatorFloat(int id, float value);

    engine::RoutineHandle _knockbackRoutine;
    float _speed = 0.0f;
    float _animationBlend = 0.0f;
    // Kept when the stick is released, so the character slows along its last heading.
    float _targetRotation = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    // Gravity is added only below this; falling is not capped.
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;

    int _animIDSpeed = 0;
    int _animIDGrounded = 0;
    int _animIDJump = 0;
    int _animIDFall = 0;
    int _animIDDrag = 0;
    int _animIDAttack = 0;
    int _animIDRunSpeed = 0;

    engine::Ref<engine::Animator> _animator;
    bool _hasAnimator = false;
    engine::Ref<engine::CharacterController> _controller;
    engine::Ref<CharacterInputs> _input;
};

}  // namespace game
