// The player's character. This header holds the one class; its source is split by concern:
// motion (start-up, walking, jumping, the ground probe, knockback, the trip home, the sign) in
// third_person_movement.cpp, the actions on memes, houses and hits in third_person_actions.cpp,
// and the bat and the other hand-held items in third_person_hand_items.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/hand_items.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class CharacterInputs;
class ManagerUI;
class MovingObject;
class TapPopup;
class TargetPointManager;

// Why a tap on an action button did nothing; each one is told to the player.
enum class Refusal { NoFreeSlot, NotEnoughMoney, KnockedDown, TooFar, NoLineOfSight };

// The three world-space buttons' actions.
enum class MemeAction { Buy, Sell, Steal };

class ThirdPersonController : public HandItems {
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

    // Actions on memes and rivals. `isSteal` and `memeSteal` above are the carry they share.
    // How long a refusal message stays up.
    static constexpr float kMessageSeconds = 2.0f;
    // Every hit pushes for this long, then the usual rest follows.
    static constexpr float kHitKnockbackSeconds = 3.0f;
    static constexpr float kCarryMoveSpeed = 7.0f;
    static constexpr float kBaseJumpHeight = 1.2f;
    static constexpr float kBaseRunSpeed = 1.0f;
    static constexpr float kItemMoveSpeed = 14.0f;
    static constexpr float kItemRunSpeed = 1.5f;
    static constexpr float kItemJumpHeight = 7.0f;
    // Item types: what showing the item does.
    static constexpr int kItemBat = 0;
    static constexpr int kItemSpeed = 1;
    static constexpr int kItemJump = 2;
    static constexpr int kItemSpeedAndJump = 3;

    // Refusal messages; their texts are authored on the objects.
    engine::Ref<engine::GameObject> txtObjNoSpace;
    engine::Ref<engine::GameObject> txtObjNotMoney;
    // The message for the other refusals; its first text below it gets the reason.
    engine::Ref<engine::GameObject> txtObjRefusal;
    // Shows what a done trade did, at the button; may be unset.
    engine::Ref<TapPopup> tradePopup;
    // What the player has just done and where, for effects that change nothing of the game.
    enum class Deed { Bought, Sold, Stole, Hit };
    std::vector<std::function<void(Deed, engine::Vec3)>> onDeed;
    // Played when a steal lifts its meme (buying and selling sound through the wallet).
    engine::AudioClipPtr clipSteal;
    // The buttons move to another meme in reach only when it is this much nearer, so two memes
    // side by side do not trade the buttons back and forth.
    static constexpr float kOfferSwitchMargin = 0.75f;
    // The running message timer, or none.
    engine::RoutineHandle timeOutText;
    // The player's base, and the house object that carries it: bought memes walk there.
    engine::Ref<TargetPointManager> targetPointManager;
    engine::Ref<engine::Transform> targetMeme;
    int numPerson = 1;
    // The meme the buttons refer to, or none.
    engine::Ref<MovingObject> objMeme;
    // World-space buttons riding on `buttonTargetRot`; the code only shows and hides them.
    engine::Ref<engine::GameObject> objButtonBuyMeme;
    engine::Ref<engine::GameObject> objButtonSellMeme;
    engine::Ref<engine::GameObject> objButtonSteal;
    engine::Ref<ManagerUI> managerUI;
    // A bat is in hand: the attack is allowed.
    bool isHandSword = false;
    int numTypeItem = 0;
    // A swing is under way; further swings are refused until the cool-down ends.
    bool isAttacking = false;
    float attackCooldown = 1.2f;
    // Hand-held item objects, in the shop's numbering; all but the equipped one hidden.
    std::vector<engine::Ref<engine::GameObject>> objItems;
    // The bat's hit volume, live only between the swing animation's two events.
    engine::Ref<engine::Collider> colBat;
    // May be unset.
    engine::Ref<engine::GameObject> vfxBat;
    engine::AudioClipPtr clipSlap;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    // Named operations for scene controls and animation events: "BackHouse", "JumpSound",
    // "ButtonBuyMeme", "ButtonMemeSell", "StealMeme", "ButtonAttack", "BatAttackColliderON",
    // "BatAttackColliderOFF".
    bool Invoke(std::string_view operation) override;

    // The character's trigger: offers memes (stay), reacts to hits, houses and the video-slot
    // zone (enter), and drops the offer when a meme leaves (exit).
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The three world-space buttons' taps.
    void ButtonBuyMeme();
    void ButtonMemeSell();
    void StealMeme();
    // A tap where a button showed a moment ago, when it was over `meme`: acts on that meme
    // while it is still in reach, says it is too far otherwise, and lets a meme that has changed
    // hands since (a double tap after a buy) pass in silence.
    void LateTap(MemeAction action, MovingObject* meme);
    // The meme is inside the character's trigger.
    bool InReach(const MovingObject& meme) const;
    // Tells the player why a tap did nothing, for 2 seconds.
    void Refuse(Refusal why);
    // Shows `text` in the refusal message for 2 seconds, for other controls' answers.
    void Say(const std::string& text);
    static const char* RefusalText(Refusal why);
    // The attack control.
    void ButtonAttack();
    // Events of the swing animation.
    void BatAttackColliderON();
    void BatAttackColliderOFF();
    // The shop: equip item `numSword` of type `isTypeItem`; show the equipped item again; put
    // it away.
    void SetHandSword(int numSword, int isTypeItem) override;
    void TakeHandSword(int num) override;
    void ClearHandSword(int num) override;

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
    bool hasAttackCooldown() const { return static_cast<bool>(_attackCooldownRoutine); }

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
    void SetAnimatorTrigger(int id);

    // The action half (third_person_actions.cpp, third_person_hand_items.cpp).
    bool InvokeAction(std::string_view operation);
    void OfferStep(engine::Collider& other);
    void ContactStep(engine::Collider& other);
    void LeaveStep(engine::Collider& other);
    void TakeHit(const engine::Collider& weapon, float force);
    void Tell(Deed deed, engine::Vec3 where);
    void ChooseOffer();
    void Offer(MovingObject* meme);
    bool Offerable(const MovingObject& meme, bool current) const;
    void ShowTrade(const std::string& text, engine::Color color);
    std::string MoneyText(double amount) const;
    void PlaceButtonsOn(MovingObject& meme);
    void DetachButtons();
    void FollowButtonAnchor();
    void HideAllButtons();
    void ShowTextWithTimeout(engine::Ref<engine::GameObject> textObject, float timeout);
    engine::Routine TextTimeoutRoutine(engine::Ref<engine::GameObject> textObject, float timeout);
    engine::Routine ResetAttackAfterDelay();
    void RestoreBaseValues();
    void ApplyItemEffect();
    void SetRunSpeed(float value);
    engine::GameObject* ItemAt(int num);

    engine::RoutineHandle _knockbackRoutine;
    // The home slot held for the meme being carried.
    engine::Ref<engine::Transform> _reservedSeat;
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

    engine::RoutineHandle _attackCooldownRoutine;
    // The message the running timer is to hide.
    engine::Ref<engine::GameObject> _timedText;
    // The meme the button holder rides on. The holder follows it rather than being its child,
    // so a meme destroyed under it (removal zone, eviction) cannot take the buttons along.
    engine::Ref<engine::Transform> _buttonAnchor;
    // How many of the character's colliders (capsule, trigger volume) touch each other
    // collider: both report it, but it enters the character's trigger once and leaves once.
    std::map<engine::Handle, int> _touching;
    // Memes reported staying in the trigger since the last choice of offer, and the memes in
    // reach as that choice saw them.
    std::vector<engine::Ref<MovingObject>> _staying;
    std::vector<engine::Ref<MovingObject>> _reach;
    int _stepsSinceChoice = 0;
};

}  // namespace game
