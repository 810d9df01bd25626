// BotMoveAI: what makes a rival a threat. Now and then it raids another house whose door is
// open, more often the richer the player is; it carries its loot home even to a shut door, to
// wait there; and it chases and hits a player who carries one of its memes or stands in its
// house.
#include <cmath>

#include "economy/target_point_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "road/moving_object.hpp"

namespace game {

using engine::Transform;
using engine::Vec3;

namespace {

// The weapon's hit volume reaches about this far ahead.
constexpr float kSwingReach = 2.0f;
// A chase follows the player's position this often.
constexpr float kChaseReplanSeconds = 0.5f;

float Flat(Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace

bool BotMoveAI::HouseLocked(const Transform* house) const {
    if (!house) return false;
    for (const BotHouse& h : houses) {
        const TargetPointManager* base = h.base.get();
        if (base && &base->transform() == house)
            if (const ButtonHouse* button = h.button.get()) return !button->isDoorOpen;
    }
    return false;
}

void BotMoveAI::HeadHome() {
    Transform* house = targetHouseMeme.get();
    engine::NavMeshAgent* nav = agent.get();
    engine::NavMeshPath path;
    // A partial path ends on the doorstep of a shut door; the agent walks in once it opens.
    if (!house || !nav || !nav->CalculatePath(house->position(), path)) return;
    nav->SetDestination(house->position());
}

bool BotMoveAI::TryRaid() {
    if (houses.empty()) return false;
    int stage = 0;
    for (const BotHouse& h : houses)
        if (const TargetPointManager* base = h.base.get(); base && base->isPlayerHouse())
            stage = base->rebirthStages;
    engine::Random& random = world().random();
    if (random.Value() >= raid.RaidChance(stage)) return false;
    const bool atPlayer = random.Value() < raid.PlayerShare(stage);

    std::vector<engine::GameObject*> loot;
    for (const BotHouse& h : houses) {
        const TargetPointManager* base = h.base.get();
        if (!base || base->numHousePerson == numPerson || base->isPlayerHouse() != atPlayer)
            continue;
        if (const ButtonHouse* button = h.button.get(); button && !button->isDoorOpen) continue;
        for (const auto& meme : base->objectsMeme)
            if (engine::GameObject* m = meme.get(); m && m->CompareTag(MovingObject::kTagSeated))
                loot.push_back(m);
    }
    if (loot.empty()) return false;
    engine::GameObject& target = *loot[static_cast<size_t>(random.Range(0, static_cast<int>(loot.size())))];
    if (!HeadFor(target.transform().position())) return false;
    _raidTarget = target;
    return true;
}

bool BotMoveAI::RaidGoesOn() {
    engine::GameObject* target = _raidTarget.get();
    engine::NavMeshAgent* nav = agent.get();
    auto* meme = target ? target->GetComponent<MovingObject>() : nullptr;
    const bool arrived = nav && nav->remainingDistance() < kArrivedDistance && !nav->pathPending();
    if (meme && !arrived && target->CompareTag(MovingObject::kTagSeated) &&
        !HouseLocked(meme->target.get()))
        return true;
    _raidTarget = nullptr;
    return false;
}

bool BotMoveAI::PlayerIsHostile() const {
    const ThirdPersonController* p = player.get();
    if (!p || !p->isActiveAndEnabled() || !p->CompareTag("Player")) return false;
    if (p->isSteal)
        if (engine::GameObject* carried = p->memeSteal.get())
            if (auto* meme = carried->GetComponent<MovingObject>(); meme && meme->numPersonMeme == numPerson)
                return true;
    // Standing in its house: inside the house's own trigger volume.
    const Transform* house = targetHouseMeme.get();
    const auto* box = house ? house->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) return false;
    Vec3 local = house->InverseTransformPoint(p->transform().position()) - box->center;
    return std::abs(local.x) <= box->size.x / 2 && std::abs(local.y) <= box->size.y / 2 &&
           std::abs(local.z) <= box->size.z / 2;
}

void BotMoveAI::WatchPlayer() {
    const float dt = world().time().deltaTime;
    _swingTimer -= dt;
    _chaseTimer -= dt;
    if (isKnockbackActive || isSteal || !PlayerIsHostile()) return;
    const Vec3 to = player->transform().position() - transform().position();
    const float distance = Flat(to);
    if (distance <= kSwingReach && _swingTimer <= 0.0f) {
        // Facing him, so the swing's volume is where he stands.
        if (distance > 1e-3f) transform().SetRotation(engine::Quat::LookRotation({to.x, 0, to.z}));
        SetTrigger(_animIDAttack);
        _swingTimer = raid.playerSwingSeconds;
    }
    if (distance <= raid.chaseDistance && !isDoorWarning && _chaseTimer <= 0.0f) {
        _raidTarget = nullptr;
        HeadFor(player->transform().position());
        _chaseTimer = kChaseReplanSeconds;
    }
}

}  // namespace game
