// The character's actions on memes and houses: the offers made through its trigger, buying,
// selling and stealing, the carry's end at home, weapon hits, the video-slot zone and the
// timed refusal messages.
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "player/bita_score_strong.hpp"
#include "player/third_person_controller.hpp"
#include "road/moving_object.hpp"

namespace game {

using engine::Collider;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {

constexpr const char* kTagHouse = "TargetHouse";
constexpr const char* kTagVideoSlot = "VideoSlot";
// The line of sight of a steal runs from chest height to just above the meme's feet.
constexpr float kSightFromHeight = 1.0f;
constexpr float kSightToHeight = 0.5f;
// Where a stolen meme is held: in front of the chest.
const Vec3 kCarryOffset{0.0f, 0.5f, 0.6f};

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

bool ThirdPersonController::InvokeAction(std::string_view operation) {
    if (operation == "ButtonBuyMeme")
        ButtonBuyMeme();
    else if (operation == "ButtonMemeSell")
        ButtonMemeSell();
    else if (operation == "StealMeme")
        StealMeme();
    else if (operation == "ButtonAttack")
        ButtonAttack();
    else if (operation == "BatAttackColliderON")
        BatAttackColliderON();
    else if (operation == "BatAttackColliderOFF")
        BatAttackColliderOFF();
    else
        return false;
    return true;
}

void ThirdPersonController::OnTriggerStay(Collider& other) {
    OfferStep(other);
}

void ThirdPersonController::OnTriggerEnter(Collider& other) {
    if (++_touching[other.handle()] == 1) ContactStep(other);
}

void ThirdPersonController::OnTriggerExit(Collider& other) {
    // Missing after a disable cleared the counts: then every exit counts as the last.
    auto it = _touching.find(other.handle());
    if (it != _touching.end() && --it->second > 0) return;
    if (it != _touching.end()) _touching.erase(it);
    LeaveStep(other);
}

void ThirdPersonController::OnDisable() {
    // Enters and exits are not heard while disabled; stale counts would swallow a later entry.
    _touching.clear();
}

void ThirdPersonController::OfferStep(Collider& other) {
    GameObject& object = other.gameObject();
    // A road meme takes the buttons whatever else is going on, even from a seated one.
    if (object.tag == MovingObject::kTagRoad) {
        if (MovingObject* meme = object.GetComponent<MovingObject>()) {
            objMeme = meme;
            SetShown(objButtonBuyMeme, true);
            PlaceButtonsOn(*meme);
        }
    }
    if (object.tag == MovingObject::kTagSeated && !isKnockbackActive && !isSteal && !objMeme) {
        if (MovingObject* meme = object.GetComponent<MovingObject>()) {
            SetShown(meme->numPersonMeme == numPerson ? objButtonSellMeme : objButtonSteal, true);
            objMeme = meme;
            PlaceButtonsOn(*meme);
        }
    }
}

void ThirdPersonController::ContactStep(Collider& other) {
    GameObject& object = other.gameObject();
    if (auto* weapon = object.GetComponent<BitaScoreStrong>()) TakeHit(other, weapon->scoreStrong);

    if (object.tag == kTagHouse && isSteal) {
        auto* house = object.GetComponent<TargetPointManager>();
        // Only the player's own house ends the carry; the house's trigger seats the meme itself.
        if (house && house->numHousePerson == numPerson) {
            isSteal = false;
            SetAnimatorBool(_animIDDrag, false);
            MoveSpeed = kBaseMoveSpeed;
        }
    }

    if (object.tag == kTagVideoSlot)
        if (TargetPointManager* base = _TargetPointManager.get()) base->BuySlotPointWithAd();
}

void ThirdPersonController::TakeHit(const Collider& weapon, float force) {
    Vec3 direction = (transform().position() - weapon.transform().position()).Normalized();
    // Flattened after normalising: a blow from above pushes less far.
    direction.y = 0.0f;
    StartKnockback(direction, force, kHitKnockbackSeconds);
    ReturnCarriedMeme();
    PlayOnce(clipHit);
}

void ThirdPersonController::LeaveStep(Collider& other) {
    GameObject& object = other.gameObject();
    // A meme removed in the trigger (sold, or by a removal zone) has left it too; its unit is
    // already hidden when that exit comes, but its tag still says what it was.
    bool removedMeme = object.destroyed() && (object.tag == MovingObject::kTagRoad ||
                                              object.tag == MovingObject::kTagTransit ||
                                              object.tag == MovingObject::kTagSeated);
    if (!removedMeme && !object.GetComponent<MovingObject>()) return;
    objMeme = nullptr;
    DetachButtons();
    HideAllButtons();
}

void ThirdPersonController::PlaceButtonsOn(MovingObject& meme) {
    _buttonAnchor = meme.transform();
    FollowButtonAnchor();
}

void ThirdPersonController::DetachButtons() {
    // The holder stays where it is in the world.
    _buttonAnchor = nullptr;
}

void ThirdPersonController::FollowButtonAnchor() {
    Transform* holder = buttonTargetRot.get();
    Transform* anchor = _buttonAnchor.get();
    if (holder && anchor) holder->SetPosition(anchor->position());
}

void ThirdPersonController::LateUpdate() {
    // After every walker of the frame has moved: the buttons sit on the meme as it is drawn.
    if (!_buttonAnchor) return;
    FollowButtonAnchor();
    TurnButtonHolder();
}

void ThirdPersonController::HideAllButtons() {
    SetShown(objButtonBuyMeme, false);
    SetShown(objButtonSellMeme, false);
    SetShown(objButtonSteal, false);
}

void ThirdPersonController::ButtonBuyMeme() {
    MovingObject* meme = objMeme.get();
    TargetPointManager* base = _TargetPointManager.get();
    ManagerUI* wallet = _ManagerUI.get();
    if (!meme || !base || !wallet) return;
    Transform* slot = base->GetFreePoint(meme);
    // No space wins over no money: the slot is asked for first.
    if (!slot) {
        ShowTextWithTimeout(txtObjNoSpace, kMessageSeconds);
        return;
    }
    if (wallet->currentMoney < static_cast<double>(meme->numBuy)) {
        ShowTextWithTimeout(txtObjNotMoney, kMessageSeconds);
        return;
    }
    // Refused silently: the Buy button stays for when the character is back on its feet.
    if (isKnockbackActive) return;
    base->OccupyPoint(slot, &meme->gameObject());
    meme->freePoint = slot;
    meme->pointHouse = slot;
    meme->MoveTarget(targetMeme.get(), numPerson);
    wallet->BuyMoneyMinus(meme->numBuy);
    DetachButtons();
    SetShown(objButtonBuyMeme, false);
    objMeme = nullptr;
}

void ThirdPersonController::ButtonMemeSell() {
    MovingObject* meme = objMeme.get();
    if (!meme || isKnockbackActive) return;
    // A road meme that took the buttons while Sell was still showing is not for sale: paying
    // for it would leave it walking and the money in the wallet.
    if (meme->tag() != MovingObject::kTagSeated) return;
    ManagerUI* wallet = _ManagerUI.get();
    if (!wallet) return;
    wallet->BuyMoneyPlus(meme->numSell);
    // Before the meme goes, so nothing of the buttons goes with it.
    DetachButtons();
    SetShown(objButtonSellMeme, false);
    meme->MemeSell();
    objMeme = nullptr;
}

void ThirdPersonController::StealMeme() {
    MovingObject* meme = objMeme.get();
    if (!meme) return;
    // Only a seated meme can be lifted; a road meme holding the buttons would be carried
    // without ever leaving the road's state.
    if (meme->tag() != MovingObject::kTagSeated) return;
    Vec3 from = transform().position() + Vec3{0.0f, kSightFromHeight, 0.0f};
    Vec3 to = meme->transform().position() + Vec3{0.0f, kSightToHeight, 0.0f};
    if (world().Service<engine::Physics>().Linecast(from, to, world().LayerMask({"Default"})))
        return;
    TargetPointManager* base = _TargetPointManager.get();
    int freePoints = 0;
    // Asked, not reserved: the slot is taken when the meme is seated at home.
    if (!base || !base->HasFreePoints(freePoints)) {
        ShowTextWithTimeout(txtObjNoSpace, kMessageSeconds);
        return;
    }
    memeSteal = nullptr;
    isSteal = true;
    SetAnimatorBool(_animIDDrag, true);
    MoveSpeed = kCarryMoveSpeed;
    meme->numStealPerson = numPerson;
    meme->PingSteal();
    Transform& carried = meme->transform();
    carried.SetParent(&transform(), true);
    carried.SetLocalPosition(kCarryOffset);
    carried.SetLocalRotation(engine::Quat::Identity());
    memeSteal = meme->gameObject();
    SetShown(objButtonSteal, false);
}

void ThirdPersonController::ShowTextWithTimeout(engine::Ref<GameObject> textObject, float timeout) {
    SetShown(textObject, true);
    if (timeOutText) StopRoutine(timeOutText);
    // One message at a time: the one whose timer is cut short goes now, not never.
    if (_timedText && _timedText != textObject.get()) SetShown(_timedText, false);
    _timedText = textObject;
    timeOutText = StartRoutine(TextTimeoutRoutine(textObject, timeout));
}

engine::Routine ThirdPersonController::TextTimeoutRoutine(engine::Ref<GameObject> textObject,
                                                          float timeout) {
    co_await engine::WaitSeconds{timeout};
    SetShown(textObject, false);
    timeOutText = {};
    _timedText = nullptr;
}

}  // namespace game
