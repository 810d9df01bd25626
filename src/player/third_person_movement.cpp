// The character's motion: start-up at home, the per-frame order of work, camera-relative
// walking, jumping and gravity, the ground probe, knockback, the trip home and the sign.
#include <cmath>

#include "economy/target_point_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/quat.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"
#include "road/moving_object.hpp"

namespace game {

using engine::Quat;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {

// Within this of the target the speed snaps to it instead of easing.
constexpr float kSpeedOffset = 0.1f;
// Pressing down on the ground keeps the capsule in contact on slopes and steps.
constexpr float kGroundedPush = -2.0f;

Quat Yaw(float degrees) {
    return Quat::Euler(0.0f, degrees, 0.0f);
}

}  // namespace

// The jump timeout starts full, so with the default value the first jump has to wait for half a
// second on the ground.
void ThirdPersonController::Start() {
    PlaceAtHome();
    engine::GameObject& self = gameObject();
    _animator = self.GetComponent<engine::Animator>();
    _hasAnimator = static_cast<bool>(_animator);
    _controller = self.GetComponent<engine::CharacterController>();
    _input = self.GetComponent<CharacterInputs>();
    AssignAnimationIDs();
    _jumpTimeoutDelta = JumpTimeout;
}

// Without a restart point the character stays where it is, yet the house effect still plays.
void ThirdPersonController::PlaceAtHome() {
    if (Transform* home = pointRestartPlayer.get())
        transform().SetPositionAndRotation(home->position(), home->rotation());
    if (auto* vfx = vfxHouse.get()) vfx->Play();
}

void ThirdPersonController::AssignAnimationIDs() {
    using engine::Animator;
    _animIDSpeed = Animator::StringToHash("Speed");
    _animIDGrounded = Animator::StringToHash("Grounded");
    _animIDJump = Animator::StringToHash("Jump");
    _animIDFall = Animator::StringToHash("isFall");
    _animIDDrag = Animator::StringToHash("isDrag");
    _animIDAttack = Animator::StringToHash("Attack");
    _animIDRunSpeed = Animator::StringToHash("RunSpeed");
}

// JumpAndGravity only settles the vertical speed; Walk then moves the capsule by it, so a jump
// takes off in the frame that starts it. A knockback skips Walk and moves the capsule from its own
// routine.
void ThirdPersonController::Update() {
    // After this frame's physics steps have reported who stays in the trigger.
    if (_stepsSinceChoice > 0) ChooseOffer();
    CheckSign();
    // Reads Grounded as the previous frame's probe left it.
    JumpAndGravity();
    GroundedCheck();
    if (!isKnockbackActive) Walk();
    TurnButtonHolder();
}

bool ThirdPersonController::Invoke(std::string_view operation) {
    if (operation == "BackHouse") {
        BackHouse();
        return true;
    }
    if (operation == "JumpSound") {
        JumpSound();
        return true;
    }
    return InvokeAction(operation);
}

// The distance is tested once per checkInterval, so the sign may appear or vanish up to that much
// late, while the turn towards the camera is made every frame it is shown. The timer is kept here,
// not on the sign.
void ThirdPersonController::CheckSign() {
    Transform* sign = objectToCheckUI.get();
    Transform* viewer = cameraTransform.get();
    if (!sign || !viewer) return;
    timer += world().time().deltaTime;
    if (timer >= checkInterval) {
        timer = 0.0f;
        shouldBeActive = Vec3::Distance(sign->position(), viewer->position()) < kSignDistance;
        engine::GameObject& object = sign->gameObject();
        if (object.activeSelf() != shouldBeActive) object.SetActive(shouldBeActive);
    }
    if (!shouldBeActive) return;
    Vec3 toViewer = viewer->position() - sign->position();
    toViewer.y = 0.0f;
    // Straight below the camera there is no heading to face; keep the last one.
    if (toViewer == Vec3{}) return;
    sign->SetRotation(Quat::LookRotation(toViewer));
}

void ThirdPersonController::JumpAndGravity() {
    float dt = world().time().deltaTime;
    CharacterInputs* input = _input.get();
    if (Grounded) {
        SetAnimatorBool(_animIDJump, false);
        // Gravity is added on the ground too, so the falling speed is reset here instead of piling
        // up. A positive speed is left alone: a fresh jump may still be within the probe's reach
        // and must keep rising.
        if (_verticalVelocity < 0.0f) _verticalVelocity = kGroundedPush;
        if (input && input->jump && _jumpTimeoutDelta <= 0.0f) {
            // The take-off speed that gravity uses up at JumpHeight: 1.2 x -2 x -15 = 36, whose
            // root is 6 units/s; the jump item's 7 gives about 14.5. Gravity must stay negative,
            // or the root has no real value.
            _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
            SetAnimatorBool(_animIDJump, true);
        }
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        // Refilled in each airborne frame, so the countdown begins at landing and the next jump
        // waits JumpTimeout on the ground.
        _jumpTimeoutDelta = JumpTimeout;
        // A request made in the air is dropped, not kept for the landing.
        if (input) input->jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void ThirdPersonController::GroundedCheck() {
    Vec3 p = transform().position();
    // Subtracting the negative offset raises the centre: -0.14 puts it 0.14 above the feet, and
    // the 0.28 radius then reaches 0.14 below them.
    Vec3 centre{p.x, p.y - GroundedOffset, p.z};
    Grounded = world().Service<engine::Physics>().CheckSphere(centre, GroundedRadius, GroundLayers,
                                                              /*includeTriggers=*/false);
    SetAnimatorBool(_animIDGrounded, Grounded);
}

// One Move covers both walking and falling. It is made with the stick released as well, since
// slowing down and dropping depend on it.
void ThirdPersonController::Walk() {
    float dt = world().time().deltaTime;
    CharacterInputs* input = _input.get();
    engine::CharacterController* capsule = _controller.get();
    Vec2 move = input ? input->move : Vec2{};
    bool steering = !(move == Vec2{});
    // Only whether the stick is pushed counts, never how far.
    float targetSpeed = input && input->sprint ? SprintSpeed : MoveSpeed;
    if (!steering) targetSpeed = 0.0f;

    Vec3 velocity = capsule ? capsule->velocity() : Vec3{};
    float currentSpeed = Vec3{velocity.x, 0.0f, velocity.z}.Magnitude();
    // The share of the speed gap closed in this frame: 0.02 s at rate 10 gives 0.2, so from rest
    // towards 5 the speed becomes 1. The clamp keeps a frame longer than 0.1 s from overshooting.
    float t = engine::mathf::Clamp01(dt * SpeedChangeRate);
    if (currentSpeed < targetSpeed - kSpeedOffset || currentSpeed > targetSpeed + kSpeedOffset) {
        _speed = currentSpeed + (targetSpeed - currentSpeed) * t;
        _speed = engine::mathf::Round(_speed * 1000.0f) / 1000.0f;
    } else {
        _speed = targetSpeed;
    }
    _animationBlend = _animationBlend + (targetSpeed - _animationBlend) * t;
    // Easing alone would only creep towards 0; the cut gives the animator a true standstill.
    if (_animationBlend < 0.01f) _animationBlend = 0.0f;

    if (steering) {
        Vec3 direction = Vec3{move.x, 0.0f, move.y}.Normalized();
        float cameraYaw = 0.0f;
        if (engine::GameObject* camera = _mainCamera.get())
            cameraYaw = camera->transform().eulerAngles().y;
        // With x as the first argument, 0 degrees is straight ahead and 90 is right: stick right
        // under a camera yaw of 30 gives 90 + 30 = 120.
        _targetRotation =
            std::atan2(direction.x, direction.z) * engine::mathf::kRad2Deg + cameraYaw;
        float yaw = engine::mathf::SmoothDampAngle(transform().eulerAngles().y, _targetRotation,
                                                   _rotationVelocity, RotationSmoothTime, dt);
        transform().SetRotation(Yaw(yaw));
    }

    // Along the steering heading, not the facing: the body catches up while already moving.
    float heading = _targetRotation * engine::mathf::kDeg2Rad;
    Vec3 walk{std::sin(heading), 0.0f, std::cos(heading)};
    if (capsule) capsule->Move(walk * (_speed * dt) + Vec3{0.0f, _verticalVelocity * dt, 0.0f});
    SetAnimatorFloat(_animIDSpeed, _animationBlend);
}

// The height difference is kept here, unlike for the sign, so the buttons also tilt towards a
// camera above them.
void ThirdPersonController::TurnButtonHolder() {
    Transform* holder = buttonTargetRot.get();
    Transform* viewer = cam.get();
    if (holder && viewer) holder->LookAt(viewer->position());
}

// A stopped routine does not reach its closing lines, so isKnockbackActive and the fall pose stay
// on until the newest knockback has run its whole push and rest.
void ThirdPersonController::StartKnockback(Vec3 direction, float force, float duration) {
    if (_knockbackRoutine) StopRoutine(_knockbackRoutine);
    _knockbackRoutine = StartRoutine(KnockbackRoutine(direction, force, duration));
}

engine::Routine ThirdPersonController::KnockbackRoutine(Vec3 direction, float force,
                                                        float duration) {
    isKnockbackActive = true;
    // A fall cuts the swing short, before its animation could switch the bat off.
    BatAttackColliderOFF();
    SetAnimatorBool(_animIDDrag, false);
    SetAnimatorBool(_animIDFall, true);
    float elapsed = 0.0f;
    // A force of 10 over 3 s starts at 10 units/s, is down to 5 after 1.5 s and moves a unit
    // direction about 15 units. A duration of 0 or less skips the loop and with it the division.
    while (elapsed < duration) {
        float dt = world().time().deltaTime;
        // Fades linearly: a unit push carries force x duration / 2 in all.
        if (auto* capsule = _controller.get())
            capsule->Move(direction * (force * (1.0f - elapsed / duration) * dt));
        elapsed += dt;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kKnockbackRestSeconds};
    SetAnimatorBool(_animIDFall, false);
    isKnockbackActive = false;
    _knockbackRoutine = {};
}

// With zero direction and force the routine moves nothing; it holds the fall pose and keeps Walk
// off.
void ThirdPersonController::BackHouse() {
    PlaceAtHome();
    StartKnockback(Vec3{}, 0.0f, kHomeKnockbackSeconds);
    ReturnCarriedMeme();
    PlayOnce(clipHit);
}

// Does nothing without a carry, so a trip home empty-handed leaves a held item's speed alone.
void ThirdPersonController::ReturnCarriedMeme() {
    if (!isSteal || !memeSteal) return;
    // The seat kept at home goes, unless the meme already sits on it.
    TargetPointManager* base = targetPointManager.get();
    if (Transform* seat = _reservedSeat.get(); base && seat && !base->OccupantOf(seat))
        base->ReleasePoint(seat);
    _reservedSeat = nullptr;
    if (auto* meme = memeSteal->GetComponent<MovingObject>()) meme->BackObjectPoint();
    memeSteal = nullptr;
    isSteal = false;
    MoveSpeed = kBaseMoveSpeed;
}

void ThirdPersonController::JumpSound() {
    PlayOnce(clipJump);
}

void ThirdPersonController::PlayOnce(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = sound.get();
    if (source && source->enabled() && clip) source->PlayOneShot(clip);
}

// Until Start has looked the animator up the ids are still 0, and _hasAnimator keeps them from
// being used.
void ThirdPersonController::SetAnimatorBool(int id, bool value) {
    if (!_hasAnimator) return;
    if (auto* animator = _animator.get()) animator->SetBool(id, value);
}

void ThirdPersonController::SetAnimatorFloat(int id, float value) {
    if (!_hasAnimator) return;
    if (auto* animator = _animator.get()) animator->SetFloat(id, value);
}

}  // namespace game
