#include "road/moving_object.hpp"

#include "engine/anim/animation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "road/collect_money.hpp"
#include "road/meme_home.hpp"
#include "road/meme_roster.hpp"

namespace game {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

namespace {

MemeHome* HomeOn(Transform* t) {
    return t ? t->gameObject().GetComponent<MemeHome>() : nullptr;
}

}  // namespace

void MovingObject::Awake() {
    world().Service<MemeRoster>().Add(*this);
}

void MovingObject::OnDestroy() {
    LeavingRoad();
    world().Service<MemeRoster>().Remove(*this);
}

void MovingObject::LeavingRoad() {
    if (leftRoad_ || gameObject().tag != kTagRoad) return;
    leftRoad_ = true;
    world().Service<MemeRoster>().LeavingRoad(*this);
}

void MovingObject::Go() {
    // Heard now, not when the World gets to it at the end of the frame.
    LeavingRoad();
    world().Destroy(gameObject());
}

void MovingObject::Retag(const char* tag) {
    engine::GameObject& go = gameObject();
    if (go.tag == tag) return;
    world().Service<MemeRoster>().Retagging(*this, go.tag);
    LeavingRoad();
    go.tag = tag;
}

MemeHome* MovingObject::House() const {
    return HomeOn(target.get());
}

void MovingObject::Update() {
    // Seated or carried: a carried unit moves only as its thief's child.
    if (hasReachedTarget) return;
    if (isMovingToTarget) {
        if (Transform* house = target.get()) WalkHome(*house);
        return;
    }
    // On the road: straight ahead, never turning, so it keeps the spawner's heading.
    Transform& t = transform();
    t.SetPosition(t.position() + t.forward() * (moveSpeed * world().time().deltaTime));
}

void MovingObject::WalkHome(Transform& house) {
    Transform& t = transform();
    Vec3 goal = house.position();
    Vec3 flat = goal - t.position();
    flat.y = 0.0f;
    // Straight above or below the point there is no heading to take; keep the current one.
    if (flat.Magnitude() > 0.00001f) t.SetRotation(Quat::LookRotation(flat));
    Vec3 next = Vec3::MoveTowards(t.position(), goal, moveSpeed * world().time().deltaTime);
    t.SetPosition(next);
    if (Vec3::Distance(next, goal) >= 0.01f) return;

    MemeHome* home = HomeOn(&house);
    // A bot's claim holds no slot yet; the player's purchase reserved one already.
    if (!pointHouse && home) {
        Transform* slot = home->GetFreePoint(this);
        pointHouse = slot;
        if (slot) home->OccupyPoint(slot, &gameObject());
    }
    Transform* slot = pointHouse.get();
    if (!slot) return;  // no slot to give: wait at the house point and ask again next frame

    SitOn(*slot);
    Retag(kTagSeated);
    isMovingToTarget = false;
    hasReachedTarget = true;
    if (auto* walk = clip.get()) walk->SetEnabled(false);
    if (Transform* leg = rLeg.get()) leg->SetLocalRotation(Quat::Identity());
    if (Transform* leg = lLeg.get()) leg->SetLocalRotation(Quat::Identity());
    if (numPersonMeme == 1) StartIncome();
}

void MovingObject::SitOn(Transform& slot) {
    Transform& t = transform();
    t.SetPositionAndRotation(slot.position(), slot.rotation());
    t.SetParent(&slot, true);
}

void MovingObject::StartIncome() {
    CollectMoney* income = collectMoney.get();
    if (!income) return;
    income->gameObject().SetActive(true);
    // Whatever was accrued before is gone: every seating starts from zero.
    income->Collect();
}

void MovingObject::MoveTarget(Transform* newTarget, int numPerson) {
    if (!newTarget) return;
    // The buyer's reservation (pointHouse, freePoint) must survive this call.
    numPersonMeme = numPerson;
    target = newTarget;
    isMovingToTarget = true;
    hasReachedTarget = false;
    Retag(kTagTransit);
}

void MovingObject::ResetMeme(Transform* newTarget, int numPers) {
    numPersonMeme = numPers;
    MemeHome* home = HomeOn(newTarget);
    target = home ? &home->transform() : nullptr;
    Retag(kTagSeated);
    if (Transform* slot = pointHouse.get()) transform().SetParent(slot, true);
    isMovingToTarget = false;
    hasReachedTarget = true;
    if (auto* walk = clip.get()) walk->SetEnabled(false);
    if (numPersonMeme == 1) StartIncome();
}

void MovingObject::PingSteal() {
    if (!target) return;
    isPingSteal = true;
    if (CollectMoney* income = collectMoney.get()) income->gameObject().SetActive(false);
    Retag(kTagTransit);
    // The slot stays held in the victim's house until the unit is seated elsewhere or gone.
    transform().SetParent(nullptr, true);
}

void MovingObject::StealHouse(Transform* newTarget, int num) {
    isPingSteal = false;
    Transform* oldSlot = pointHouse.get();
    if (MemeHome* victim = House()) victim->ReleasePoint(oldSlot);
    // The slot's own house too, in case target and slot ever disagree; a second release is a no-op.
    if (oldSlot)
        if (auto* owner = oldSlot->gameObject().GetComponentInParent<MemeHome>())
            owner->ReleasePoint(oldSlot);

    MemeHome* thiefHouse = HomeOn(newTarget);
    if (!thiefHouse) return;
    Transform* slot = thiefHouse->GetFreePoint(this);
    if (!slot) return;  // stays carried; the thief may try again

    target = newTarget;
    pointHouse = slot;
    SitOn(*slot);
    thiefHouse->OccupyPoint(slot, &gameObject());
    Retag(kTagSeated);
    isMovingToTarget = false;
    hasReachedTarget = true;
    numPersonMeme = num;
    if (num == 1) StartIncome();
}

void MovingObject::BackObjectPoint() {
    isPingSteal = false;
    MemeHome* house = House();
    Transform* slot = house ? house->GetFreePoint(this) : nullptr;
    Transform& t = transform();
    if (slot) {
        t.SetPositionAndRotation(slot->position(), slot->rotation());
        house->OccupyPoint(slot, &gameObject());
        pointHouse = slot;
    }
    t.SetParent(nullptr, true);
    Retag(kTagSeated);
    if (slot) t.SetParent(slot, true);
    isMovingToTarget = false;
    hasReachedTarget = true;
    if (numPersonMeme == 1) StartIncome();
}

void MovingObject::MemeSell() {
    if (!target) return;
    if (MemeHome* house = House()) house->ReleasePoint(pointHouse.get());
    Go();
}

void MovingObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kTagRemovalZone)) return;
    if (MemeHome* house = House()) house->ReleasePoint(pointHouse.get());
    Go();
}

}  // namespace game
