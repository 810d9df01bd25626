// The character's hand-held items: equipping, showing and putting away what the shop hands it,
// the effects of each item type, and the bat's swing with its cool-down and hit volume.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"

namespace game {

void ThirdPersonController::ButtonAttack() {
    if (isKnockbackActive || !isHandSword || isAttacking) return;
    isAttacking = true;
    SetAnimatorTrigger(_animIDAttack);
    if (_attackCooldownRoutine) StopRoutine(_attackCooldownRoutine);
    _attackCooldownRoutine = StartRoutine(ResetAttackAfterDelay());
}

engine::Routine ThirdPersonController::ResetAttackAfterDelay() {
    // Counted from the start of the swing, not from its end.
    co_await engine::WaitSeconds{attackCooldown};
    _attackCooldownRoutine = {};
    isAttacking = false;
    // The swing is over by now, even if its animation never reached its end.
    BatAttackColliderOFF();
}

void ThirdPersonController::BatAttackColliderON() {
    if (engine::Collider* bat = colBat.get()) {
        bat->SetEnabled(true);
        if (engine::GameObject* vfx = vfxBat.get()) vfx->SetActive(true);
    }
    // The swing is heard with or without a hit volume.
    PlayOnce(clipSlap);
}

void ThirdPersonController::BatAttackColliderOFF() {
    if (engine::Collider* bat = colBat.get()) {
        bat->SetEnabled(false);
        if (engine::GameObject* vfx = vfxBat.get()) vfx->SetActive(false);
    }
}

void ThirdPersonController::SetHandSword(int numSword, int isTypeItem) {
    // The bat being put down may be mid-swing.
    BatAttackColliderOFF();
    RestoreBaseValues();
    numTypeItem = isTypeItem;
    for (const auto& item : objItems)
        if (engine::GameObject* object = item.get()) object->SetActive(false);
    engine::GameObject* item = ItemAt(numSword);
    if (item) item->SetActive(true);
    if (numTypeItem == kItemBat) colBat = item ? item->GetComponent<engine::Collider>() : nullptr;
    ApplyItemEffect();
}

void ThirdPersonController::TakeHandSword(int num) {
    if (engine::GameObject* item = ItemAt(num)) item->SetActive(true);
    // The bat keeps the hit volume it was equipped with.
    ApplyItemEffect();
}

void ThirdPersonController::ClearHandSword(int num) {
    BatAttackColliderOFF();
    if (engine::GameObject* item = ItemAt(num)) item->SetActive(false);
    RestoreBaseValues();
}

engine::GameObject* ThirdPersonController::ItemAt(int num) {
    if (num < 0 || static_cast<size_t>(num) >= objItems.size()) {
        world().log().Warning("ThirdPersonController: no hand-held item " + std::to_string(num) +
                              " of " + std::to_string(objItems.size()));
        return nullptr;
    }
    return objItems[static_cast<size_t>(num)].get();
}

void ThirdPersonController::RestoreBaseValues() {
    MoveSpeed = kBaseMoveSpeed;
    JumpHeight = kBaseJumpHeight;
    SetRunSpeed(kBaseRunSpeed);
    isHandSword = false;
}

void ThirdPersonController::ApplyItemEffect() {
    bool faster = numTypeItem == kItemSpeed || numTypeItem == kItemSpeedAndJump;
    bool higher = numTypeItem == kItemJump || numTypeItem == kItemSpeedAndJump;
    if (numTypeItem == kItemBat) isHandSword = true;
    if (faster) {
        SetRunSpeed(kItemRunSpeed);
        MoveSpeed = kItemMoveSpeed;
    }
    if (higher) JumpHeight = kItemJumpHeight;
}

void ThirdPersonController::SetRunSpeed(float value) {
    // The shop restores the equipped item at its own start, which may come before this
    // component's start has looked the animator up.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetFloat(engine::Animator::StringToHash("RunSpeed"), value);
}

void ThirdPersonController::SetAnimatorTrigger(int id) {
    if (!_hasAnimator) return;
    if (auto* animator = _animator.get()) animator->SetTrigger(id);
}

}  // namespace game
