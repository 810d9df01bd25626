// The character's actions on memes and houses: the offers made through its trigger, buying,
// selling and stealing, the carry's end at home, weapon hits, the video-slot zone and the
// timed refusal messages.
#include <algorithm>
#include <utility>

#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/core/numbers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "player/bita_score_strong.hpp"
#include "player/tap_popup.hpp"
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
// The answer to a done trade floats up from above the buttons.
constexpr float kPopupLift = 2.2f;
constexpr const char* kStolenText = "Stolen!";
constexpr engine::Color kSpentColor{1.0f, 0.45f, 0.4f, 1.0f};
constexpr engine::Color kEarnedColor{0.45f, 1.0f, 0.45f, 1.0f};
constexpr engine::Color kStolenColor{1.0f, 0.85f, 0.3f, 1.0f};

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

void ThirdPersonController::FixedUpdate() { ++_stepsSinceChoice; }

void ThirdPersonController::OfferStep(Collider& other) {
    MovingObject* meme = other.gameObject().GetComponent<MovingObject>();
    if (!meme) return;
    for (const auto& m : _staying)
        if (m.get() == meme) return;
    _staying.emplace_back(meme);
}

bool ThirdPersonController::Offerable(const MovingObject& meme, bool current) const {
    if (meme.tag() == MovingObject::kTagRoad) return true;
    // A seated meme is newly offered only to a free character; one already offered keeps its
    // button through a knockback, so the tap is answered rather than lost.
    return meme.tag() == MovingObject::kTagSeated && (current || (!isKnockbackActive && !isSteal));
}

void ThirdPersonController::ChooseOffer() {
    if (_stepsSinceChoice > 0) {
        _reach.clear();
        for (auto& m : _staying)
            if (m) _reach.push_back(m);
        _staying.clear();
        _stepsSinceChoice = 0;
    }
    MovingObject* current = objMeme.get();
    Vec3 here = transform().position();
    auto rank = [&](const MovingObject& m) {
        Vec3 d = m.transform().position() - here;
        d.y = 0.0f;
        // Road memes before seated ones, then the nearest.
        return std::pair{m.tag() == MovingObject::kTagRoad ? 0 : 1, d.Magnitude()};
    };
    MovingObject* best = nullptr;
    std::pair<int, float> bestRank{2, 0.0f};
    bool currentInReach = false;
    for (const auto& ref : _reach) {
        MovingObject* m = ref.get();
        if (!m || !Offerable(*m, m == current)) continue;
        if (m == current) currentInReach = true;
        auto r = rank(*m);
        if (!best || r < bestRank) {
            best = m;
            bestRank = r;
        }
    }
    if (currentInReach && best != current) {
        auto r = rank(*current);
        bool better = bestRank.first < r.first ||
                      (bestRank.first == r.first && bestRank.second + kOfferSwitchMargin < r.second);
        if (!better) best = current;
    }
    Offer(best);
}

void ThirdPersonController::Offer(MovingObject* meme) {
    if (!meme) {
        objMeme = nullptr;
        DetachButtons();
        HideAllButtons();
        return;
    }
    const engine::Ref<GameObject>& button =
        meme->tag() == MovingObject::kTagRoad
            ? objButtonBuyMeme
            : (meme->numPersonMeme == numPerson ? objButtonSellMeme : objButtonSteal);
    for (const auto* b : {&objButtonBuyMeme, &objButtonSellMeme, &objButtonSteal})
        if (b != &button) SetShown(*b, false);
    SetShown(button, true);
    objMeme = meme;
    PlaceButtonsOn(*meme);
}

bool ThirdPersonController::InReach(const MovingObject& meme) const {
    for (const auto& m : _reach)
        if (m.get() == &meme) return true;
    for (const auto& m : _staying)
        if (m.get() == &meme) return true;
    return false;
}

void ThirdPersonController::ContactStep(Collider& other) {
    GameObject& object = other.gameObject();
    if (auto* weapon = object.GetComponent<BitaScoreStrong>()) TakeHit(other, weapon->scoreStrong);

    if (object.tag == kTagHouse && isSteal) {
        auto* house = object.GetComponent<TargetPointManager>();
        // Only the player's own house ends the carry; the house's trigger seats the meme itself.
        if (house && house->numHousePerson == numPerson) {
            isSteal = false;
            _reservedSeat = nullptr;
            SetAnimatorBool(_animIDDrag, false);
            MoveSpeed = kBaseMoveSpeed;
        }
    }

    if (object.tag == kTagVideoSlot)
        if (TargetPointManager* base = targetPointManager.get()) base->BuySlotPointWithAd();
}

void ThirdPersonController::TakeHit(const Collider& weapon, float force) {
    Vec3 direction = (transform().position() - weapon.transform().position()).Normalized();
    // Flattened after normalising: a blow from above pushes less far.
    direction.y = 0.0f;
    StartKnockback(direction, force, kHitKnockbackSeconds);
    ReturnCarriedMeme();
    PlayOnce(clipHit);
    Tell(Deed::Hit, transform().position());
}

void ThirdPersonController::Tell(Deed deed, Vec3 where) {
    // A copy: a listener may add another.
    auto listeners = onDeed;
    for (auto& f : listeners) f(deed, where);
}

void ThirdPersonController::LeaveStep(Collider& other) {
    GameObject& object = other.gameObject();
    // A meme removed in the trigger (sold, or by a removal zone) has left it too; its unit is
    // already hidden when that exit comes, but its tag still says what it was.
    bool removedMeme = object.destroyed() && (object.tag == MovingObject::kTagRoad ||
                                              object.tag == MovingObject::kTagTransit ||
                                              object.tag == MovingObject::kTagSeated);
    MovingObject* meme = object.GetComponent<MovingObject>();
    if (!removedMeme && !meme) return;
    auto gone = [&](const engine::Ref<MovingObject>& m) { return !m || m.get() == meme; };
    std::erase_if(_reach, gone);
    std::erase_if(_staying, gone);
    // Another meme still in reach keeps the buttons; only the target's leaving moves them.
    if (objMeme && objMeme.get() != meme) return;
    objMeme = nullptr;
    ChooseOffer();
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
    TargetPointManager* base = targetPointManager.get();
    ManagerUI* wallet = managerUI.get();
    if (!meme || !base || !wallet) return;
    Transform* slot = base->GetFreePoint(meme);
    // No space wins over no money: the slot is asked for first.
    if (!slot) {
        Refuse(Refusal::NoFreeSlot);
        return;
    }
    if (wallet->currentMoney < static_cast<double>(meme->numBuy)) {
        Refuse(Refusal::NotEnoughMoney);
        return;
    }
    // Nothing is reserved or paid; the Buy button stays for when the character is up again.
    if (isKnockbackActive) {
        Refuse(Refusal::KnockedDown);
        return;
    }
    base->OccupyPoint(slot, &meme->gameObject());
    meme->freePoint = slot;
    meme->pointHouse = slot;
    meme->MoveTarget(targetMeme.get(), numPerson);
    double before = wallet->currentMoney;
    wallet->BuyMoneyMinus(meme->numBuy);
    ShowTrade("-" + MoneyText(before - wallet->currentMoney), kSpentColor);
    Tell(Deed::Bought, meme->transform().position());
    DetachButtons();
    SetShown(objButtonBuyMeme, false);
    objMeme = nullptr;
}

void ThirdPersonController::ButtonMemeSell() {
    MovingObject* meme = objMeme.get();
    if (!meme) return;
    if (isKnockbackActive) {
        Refuse(Refusal::KnockedDown);
        return;
    }
    // A road meme that took the buttons while Sell was still showing is not for sale: paying
    // for it would leave it walking and the money in the wallet.
    if (meme->tag() != MovingObject::kTagSeated) return;
    // Only his own: a rival's meme that took the buttons is never sold by the player.
    if (meme->numPersonMeme != numPerson) return;
    ManagerUI* wallet = managerUI.get();
    if (!wallet) return;
    double before = wallet->currentMoney;
    wallet->BuyMoneyPlus(meme->numSell);
    ShowTrade("+" + MoneyText(wallet->currentMoney - before), kEarnedColor);
    Tell(Deed::Sold, meme->transform().position());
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
    if (world().Service<engine::Physics>().Linecast(from, to, world().LayerMask({"Default"}))) {
        Refuse(Refusal::NoLineOfSight);
        return;
    }
    TargetPointManager* base = targetPointManager.get();
    // Reserved now, so the meme still has a seat when it arrives, whatever was bought meanwhile.
    Transform* seat = base ? base->GetFreePoint(nullptr) : nullptr;
    if (!seat) {
        Refuse(Refusal::NoFreeSlot);
        return;
    }
    base->ReservePoint(seat, &meme->gameObject());
    _reservedSeat = seat;
    memeSteal = nullptr;
    isSteal = true;
    SetAnimatorBool(_animIDDrag, true);
    MoveSpeed = kCarryMoveSpeed;
    meme->numStealPerson = numPerson;
    meme->PingSteal();
    ShowTrade(kStolenText, kStolenColor);
    PlayOnce(clipSteal);
    Tell(Deed::Stole, meme->transform().position());
    Transform& carried = meme->transform();
    carried.SetParent(&transform(), true);
    carried.SetLocalPosition(kCarryOffset);
    carried.SetLocalRotation(engine::Quat::Identity());
    memeSteal = meme->gameObject();
    SetShown(objButtonSteal, false);
}

void ThirdPersonController::LateTap(MemeAction action, MovingObject* meme) {
    if (!meme) return;
    bool stillOffered = action == MemeAction::Buy ? meme->tag() == MovingObject::kTagRoad
                                                  : meme->tag() == MovingObject::kTagSeated;
    if (!stillOffered) return;
    if (!InReach(*meme)) {
        Refuse(Refusal::TooFar);
        return;
    }
    objMeme = meme;
    switch (action) {
        case MemeAction::Buy: ButtonBuyMeme(); break;
        case MemeAction::Sell: ButtonMemeSell(); break;
        case MemeAction::Steal: StealMeme(); break;
    }
    // Whatever the tap did, the buttons go back to the meme the character is nearest.
    if (objMeme.get() == meme) {
        _stepsSinceChoice = 0;
        ChooseOffer();
    }
}

const char* ThirdPersonController::RefusalText(Refusal why) {
    switch (why) {
        case Refusal::NoFreeSlot: return "No free slot in your base!";
        case Refusal::NotEnoughMoney: return "Not enough money!";
        case Refusal::KnockedDown: return "You are knocked down!";
        case Refusal::TooFar: return "Too far away!";
        case Refusal::NoLineOfSight: return "You can't see it from here!";
    }
    return "";
}

void ThirdPersonController::Refuse(Refusal why) {
    // The two messages of their own keep their authored texts.
    if (why == Refusal::NoFreeSlot && txtObjNoSpace) return ShowTextWithTimeout(txtObjNoSpace, kMessageSeconds);
    if (why == Refusal::NotEnoughMoney && txtObjNotMoney)
        return ShowTextWithTimeout(txtObjNotMoney, kMessageSeconds);
    Say(RefusalText(why));
}

void ThirdPersonController::Say(const std::string& said) {
    GameObject* message = txtObjRefusal.get();
    if (!message) return;
    if (auto* text = message->GetComponentInChildren<engine::Text>(true)) text->text = said;
    ShowTextWithTimeout(txtObjRefusal, kMessageSeconds);
}

void ThirdPersonController::ShowTrade(const std::string& text, engine::Color color) {
    Transform* holder = buttonTargetRot.get();
    TapPopup* popup = tradePopup.get();
    if (!popup || !holder) return;
    // Where the button was, a little up, so the finger does not hide it.
    popup->Show(holder->position() + Vec3{0.0f, kPopupLift, 0.0f}, text, color);
}

std::string ThirdPersonController::MoneyText(double amount) const {
    if (ManagerUI* wallet = managerUI.get(); wallet && amount >= 1000) return "$" + wallet->FormatMoney(amount);
    return "$" + engine::FormatNumber(amount, "0", world().locale());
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
