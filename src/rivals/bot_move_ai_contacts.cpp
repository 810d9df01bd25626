// BotMoveAI: what the bot's trigger meets (other bots, weapons, road memes, seated memes, its
// own house) and the knockback a weapon hit starts.
#include <algorithm>

#include "economy/target_point_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/bita_score_strong.hpp"
#include "rivals/bot_move_ai.hpp"
#include "road/moving_object.hpp"

namespace game {

using engine::Transform;
using engine::Vec3;

namespace {

// The body swept along a push: a capsule clear of the ground it stands on.
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyLow = 0.5f, kBodyHigh = 1.5f;
// Kept between the body and what stopped it.
constexpr float kSkin = 0.05f;

}  // namespace

Vec3 BotMoveAI::SweptPush(Vec3 delta) {
    // Walls, doors and the fence stop a push, and it slides along them once: the bot has no
    // body of its own that physics would hold back.
    auto& physics = world().Service<engine::Physics>();
    Vec3 at = transform().position();
    for (int pass = 0; pass < 2; ++pass) {
        const float length = delta.Magnitude();
        if (length < 1e-6f) break;
        const Vec3 dir = delta / length;
        engine::RaycastHit hit;
        if (!physics.CapsuleCast(at + Vec3{0, kBodyLow, 0}, at + Vec3{0, kBodyHigh, 0}, kBodyRadius,
                                 dir, hit, length + kSkin) ||
            hit.collider->gameObject().transform().IsChildOf(transform())) {
            at += delta;
            break;
        }
        const float free = std::max(0.0f, hit.distance - kSkin);
        at += dir * free;
        Vec3 rest = delta - dir * free;
        Vec3 n{hit.normal.x, 0, hit.normal.z};
        if (n.SqrMagnitude() < 1e-8f) break;
        n = n.Normalized();
        delta = rest - n * Vec3::Dot(rest, n);
    }
    return at;
}

void BotMoveAI::OnTriggerEnter(engine::Collider& other) {
    if (isKnockbackActive) return;
    engine::GameObject& object = other.gameObject();
    // The bot's own colliders (its body, its weapon, the meme it carries) are not contacts:
    // a swing would otherwise knock the swinger down.
    if (object.transform().IsChildOf(transform())) return;
    engine::Random& random = world().random();

    if (object.CompareTag(kTagBot)) {
        // The swing's animation events switch the weapon's collider on and off.
        if (random.Range(0, 4) == 1 && !isSteal) SetTrigger(_animIDAttack);
    } else if (auto* weapon = object.GetComponent<BitaScoreStrong>()) {
        Hit(object.transform().position(), weapon->scoreStrong);
    } else if (object.CompareTag(MovingObject::kTagRoad)) {
        if (random.Range(0, 7) == 2)
            if (auto* meme = object.GetComponentInParent<MovingObject>())
                meme->MoveTarget(targetHouseMeme.get(), numPerson);
    } else if (object.CompareTag(MovingObject::kTagSeated)) {
        if (isSteal) return;
        auto* meme = object.GetComponentInParent<MovingObject>();
        // Its own memes are never taken, nor any behind a shut door: a lock protects the base
        // even from a bot that was inside when it shut.
        if (meme && meme->numPersonMeme != numPerson && !HouseLocked(meme->target.get()))
            Grab(meme->gameObject());
    } else if (object.CompareTag(kTagHouse) && isSteal) {
        auto* house = object.GetComponent<TargetPointManager>();
        // The house's own trigger takes the meme off the bot; the carry just ends here.
        if (house && house->numHousePerson == numPerson) {
            isSteal = false;
            SetBool(_animIDDrag, false);
            SetSpeed(kAfterCarrySpeed);
        }
    }
}

void BotMoveAI::Hit(Vec3 weaponPosition, float force) {
    // Pushed straight away from the weapon, flat; the horizontal part is not renormalised.
    Vec3 direction = (transform().position() - weaponPosition).Normalized();
    direction.y = 0.0f;
    if (_knockbackRoutine) StopRoutine(_knockbackRoutine);
    _knockbackRoutine = StartRoutine(KnockbackRoutine(direction, force, kKnockbackSeconds));

    if (isSteal) {
        if (engine::GameObject* carried = memeSteal.get())
            if (auto* meme = carried->GetComponent<MovingObject>()) meme->BackObjectPoint();
        memeSteal = nullptr;
        isSteal = false;
        SetSpeed(kAfterCarrySpeed);
    }
    engine::AudioSource* source = sound.get();
    if (source && source->enabled() && clipHit) source->PlayOneShot(clipHit);
}

void BotMoveAI::Grab(engine::GameObject& memeObject) {
    auto& meme = *memeObject.GetComponent<MovingObject>();
    memeSteal = nullptr;
    isSteal = true;
    _raidTarget = nullptr;
    meme.numStealPerson = numPerson;
    SetBool(_animIDDrag, true);
    HeadHome();
    SetSpeed(kCarrySpeed);

    meme.PingSteal();
    Transform& t = memeObject.transform();
    t.SetParent(&transform(), true);
    t.SetLocalPosition(kCarryOffset);
    t.SetLocalRotation(engine::Quat::Identity());
    memeSteal = memeObject;
}

engine::Routine BotMoveAI::KnockbackRoutine(Vec3 direction, float force, float duration) {
    isKnockbackActive = true;
    // A fall cuts a swing short, before its animation could switch the weapon off.
    BatAttackColliderOFF();
    if (engine::NavMeshAgent* nav = agent.get(); nav && nav->isOnNavMesh()) nav->Stop();
    SetTrigger(_animIDFall);
    SetBool(_animIDDrag, false);

    // The push fades linearly to nothing over the duration.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        float dt = world().time().deltaTime;
        transform().SetPosition(SweptPush(direction * (force * (1.0f - elapsed / duration) * dt)));
        elapsed += dt;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kKnockbackRestSeconds};

    SetTrigger(_animIDIdle);
    PutBackOnMesh();
    isKnockbackActive = false;
}

void BotMoveAI::PutBackOnMesh() {
    engine::NavMeshAgent* nav = agent.get();
    if (!nav) return;
    if (!nav->isOnNavMesh()) {
        engine::NavMeshHit hit;
        if (world().Service<engine::NavMesh>().SamplePosition(transform().position(),
                                                              kBackOnMeshDistance, hit))
            nav->Warp(hit.position);
        else if (Transform* button = buttonTarget.get())
            transform().SetPosition(button->position());
    }
    // Also after a warp: the agent was stopped for the fall and would otherwise stand still
    // until its next jump, or for good while it carries. It keeps its old destination.
    nav->Resume();
}

}  // namespace game
