// BotMoveAI: start-up, the frame step (door run, arrival pauses, jumps) and waypoint picking.
// Contacts and the knockback are in bot_move_ai_contacts.cpp.
#include "rivals/bot_move_ai.hpp"

#include <cmath>
#include <numbers>

#include "engine/anim/animator.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

using engine::Transform;
using engine::Vec3;

namespace {

constexpr float kJumpIntervalMin = 5.0f;
constexpr float kJumpIntervalMax = 6.0f;
// Arrival pauses last 0, 1 or 2 whole seconds.
constexpr int kPauseSecondsEnd = 3;

}  // namespace

// The names are hashed once here, so the per-frame animator calls pass plain integers.
void BotMoveAI::Awake() {
    _animIDSpeed = engine::Animator::StringToHash("Speed");
    _animIDJump = engine::Animator::StringToHash("Jump");
    _animIDGround = engine::Animator::StringToHash("isGround");
    _animIDAttack = engine::Animator::StringToHash("Attack");
    _animIDFall = engine::Animator::StringToHash("Fall");
    _animIDIdle = engine::Animator::StringToHash("Idle");
    _animIDDrag = engine::Animator::StringToHash("isDrag");
}

// The skin is drawn before the agent is looked up, so a bot that ends up disabled is still
// dressed. The agent must be set before the first move, which does nothing without one.
void BotMoveAI::Start() {
    BotSkinStart();
    _animator = gameObject().GetComponent<engine::Animator>();
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        // Nothing a bot does works without its agent: it stands idle for good.
        SetEnabled(false);
        return;
    }
    agent->speed = moveSpeed;
    jumpCooldown = world().random().Range(kJumpIntervalMin, kJumpIntervalMax);
    // jumpTimer stays 0: the first jump comes as soon as one is allowed.
    MoveToNextPoint();
}

void BotMoveAI::BotSkinStart() {
    engine::Random& random = world().random();
    if (!skins.empty()) {
        // The upper end is exclusive, so a draw is always a valid index.
        numRan = random.Range(0, static_cast<int>(skins.size()));
        size_t i = static_cast<size_t>(numRan);
        if (auto* body = skinDefault.get()) body->sharedMaterial = skins[i];
        // Body and hair share one index to stay a matching pair. With 5 skins and 3 hair
        // materials, a draw of 4 changes the body and leaves the hair as it was.
        if (auto* hair = skinDefaultHair.get(); hair && i < skinHair.size())
            hair->sharedMaterial = skinHair[i];
    }
    if (!objSword.empty()) {
        numRan = random.Range(0, static_cast<int>(objSword.size()));
        if (engine::GameObject* sword = objSword[static_cast<size_t>(numRan)].get()) {
            sword->SetActive(true);
            // The collider comes from the drawn sword only. Without one colBat stays empty and the
            // two switches below do nothing.
            colBat = sword->GetComponent<engine::Collider>();
        }
    }
}

void BotMoveAI::BatAttackColliderON() {
    if (engine::Collider* bat = colBat.get()) bat->SetEnabled(true);
}

void BotMoveAI::BatAttackColliderOFF() {
    if (engine::Collider* bat = colBat.get()) bat->SetEnabled(false);
}

bool BotMoveAI::Invoke(std::string_view operation) {
    if (operation == "BatAttackColliderON") {
        BatAttackColliderON();
    } else if (operation == "BatAttackColliderOFF") {
        BatAttackColliderOFF();
    } else if (operation == "BotSkinStart") {
        BotSkinStart();
    } else {
        // An unknown name changes nothing, and the caller learns of it from the result.
        return false;
    }
    return true;
}

// The door step runs before the arrival test because it sets isWaitingAtButton, which that test
// reads; otherwise a pause could start on the very frame the bot turns away from its button.
void BotMoveAI::Update() {
    engine::NavMeshAgent* nav = agent.get();
    if (!nav) return;
    if (engine::Animator* animator = _animator.get())
        animator->SetFloat(_animIDSpeed, nav->velocity().Magnitude());

    if (isDoorWarning && isSteal) {
        // The meme goes home first; the button comes once it is seated.
    } else if (isDoorWarning) {
        // Asked again on every frame the agent reports another destination than the button.
        Transform* button = buttonTarget.get();
        if (!isWaitingAtButton || !button || !(nav->destination() == button->position())) {
            // During a knockback, or without a complete path, this leaves the destination as it
            // was, so the comparison above fails again next frame and the run is retried.
            MoveToButtonTarget();
            isWaitingAtButton = true;
        }
    } else if (isWaitingAtButton) {
        // Cleared first, because MoveToNextPoint returns at once while the flag is set.
        isWaitingAtButton = false;
        MoveToNextPoint();
    }

    // No guard against a pause already running: each one that ends re-targets the bot.
    if (nav->remainingDistance() < kArrivedDistance && !nav->pathPending() && !isDoorWarning &&
        !isWaitingAtButton)
        StartRoutine(StopForSeconds());

    // The timer stands still during a knockback, a carry or a jump. JumpRoutine raises isJumping
    // in its first step, which StartRoutine runs at once, so the next frame cannot start a second
    // jump.
    if (!isKnockbackActive && !isSteal && !isJumping) {
        jumpTimer -= world().time().deltaTime;
        if (jumpTimer <= 0.0f) StartRoutine(JumpRoutine());
    }
    WatchPlayer();
}

// On failure the agent keeps its former destination. TryRaid relies on the result to record a
// target only when the bot is really on its way.
bool BotMoveAI::HeadFor(Vec3 target) {
    engine::NavMeshAgent* nav = agent.get();
    engine::NavMeshPath path;
    if (!nav || !nav->CalculatePath(target, path) ||
        path.status != engine::NavMeshPathStatus::PathComplete)
        return false;
    return nav->SetDestination(target);
}

void BotMoveAI::MoveToNextPoint() {
    if (isKnockbackActive || isWaitingAtButton || isSteal) return;
    // The order matters: a running raid is kept before a new one is drawn, and the waypoint list
    // is tested last so that a bot without waypoints can still raid.
    if (RaidGoesOn() || TryRaid() || waypoints.empty()) return;
    engine::Random& random = world().random();
    int index = random.Range(0, static_cast<int>(waypoints.size()));
    Transform* waypoint = waypoints[static_cast<size_t>(index)].get();
    engine::NavMeshAgent* nav = agent.get();
    if (!waypoint || !nav) return;
    // The path is checked to the waypoint itself; the bot then heads somewhere around it.
    engine::NavMeshPath path;
    if (!nav->CalculatePath(waypoint->position(), path) ||
        path.status != engine::NavMeshPathStatus::PathComplete)
        return;
    // The offset is at most kWaypointScatter long: a waypoint at x = 10 gives a destination
    // between x = -4 and x = 24.
    nav->SetDestination(waypoint->position() + random.InsideUnitSphere() * kWaypointScatter);
}

void BotMoveAI::MoveToButtonTarget() {
    if (isKnockbackActive) return;
    // The raid has to be forgotten here: RaidGoesOn would otherwise still report it after the
    // warning, and MoveToNextPoint would leave the bot's destination at the button.
    _raidTarget = nullptr;
    if (Transform* button = buttonTarget.get()) HeadFor(button->position());
}

void BotMoveAI::SetSpeed(float speed) {
    moveSpeed = speed;
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed = speed;
}

engine::Routine BotMoveAI::StopForSeconds() {
    int seconds = world().random().Range(0, kPauseSecondsEnd);
    co_await engine::WaitSeconds{static_cast<float>(seconds)};
    // The bot may have been hit, warned or loaded with a meme during the wait, so MoveToNextPoint
    // tests those flags afresh.
    MoveToNextPoint();
}

// Lifts the bot along half a sine wave. With the default height 1.7 and duration 0.8, it is about
// 1.2 up after 0.2 s and at the full 1.7 after 0.4 s.
engine::Routine BotMoveAI::JumpRoutine() {
    isJumping = true;
    SetTrigger(_animIDJump);
    if (engine::NavMeshAgent* nav = agent.get(); nav && nav->isOnNavMesh()) nav->Stop();

    Transform& t = transform();
    float baseHeight = t.position().y;
    float elapsed = 0.0f;
    while (elapsed < jumpDuration) {
        // Read again each frame, so sideways movement from elsewhere is kept; only the height is
        // overwritten.
        Vec3 p = t.position();
        p.y =
            baseHeight + jumpHeight * std::sin(std::numbers::pi_v<float> * elapsed / jumpDuration);
        t.SetPosition(p);
        elapsed += world().time().deltaTime;
        co_await engine::NextFrame{};
    }

    SetTrigger(_animIDGround);
    if (engine::NavMeshAgent* nav = agent.get(); nav && nav->isOnNavMesh()) nav->Resume();
    jumpCooldown = world().random().Range(kJumpIntervalMin, kJumpIntervalMax);
    jumpTimer = jumpCooldown;
    isJumping = false;
}

void BotMoveAI::SetBool(int id, bool value) {
    if (engine::Animator* animator = _animator.get()) animator->SetBool(id, value);
}

// Without an animator this does nothing, and the bot's movement goes on regardless.
void BotMoveAI::SetTrigger(int id) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(id);
}

}  // namespace game
