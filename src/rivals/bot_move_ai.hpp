// One rival bot: roams the navigation mesh, jumps now and then, claims road memes, grabs memes
// off other people's bases and carries them home, swings at other bots, is knocked back by
// weapon hits, and runs to its door button when that button warns it.
#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/material.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "rivals/raid_tuning.hpp"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class MeshRenderer;
class NavMeshAgent;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class ButtonHouse;
class TargetPointManager;
class ThirdPersonController;

// A house as a bot sees it: where its memes sit and whether its door is open.
struct BotHouse {
    engine::Ref<TargetPointManager> base;
    // No button: the house has no door.
    engine::Ref<ButtonHouse> button;
};

class BotMoveAI : public engine::Behaviour {
  public:
    static constexpr const char* kTagBot = "Bot";
    static constexpr const char* kTagHouse = "TargetHouse";
    // Speeds the bot takes on itself: while carrying, and once a carry has ended either way.
    static constexpr float kCarrySpeed = 8.0f;
    static constexpr float kAfterCarrySpeed = 10.0f;
    // Destinations are scattered this far around the drawn waypoint.
    static constexpr float kWaypointScatter = 14.0f;
    // Closer than this to the destination counts as arrived.
    static constexpr float kArrivedDistance = 0.1f;
    static constexpr float kKnockbackSeconds = 3.0f;
    static constexpr float kKnockbackRestSeconds = 3.0f;
    // How far from the mesh a knocked-back bot may land and still be put back on it.
    static constexpr float kBackOnMeshDistance = 2.0f;
    // Where a grabbed meme rides, in the bot's own frame.
    static constexpr engine::Vec3 kCarryOffset{0.0f, 1.6f, 0.6f};

    // Configuration.
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clipHit;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    float moveSpeed = 3.5f;
    engine::Ref<engine::Transform> buttonTarget;
    // The bot's house: the object that carries its TargetPointManager.
    engine::Ref<engine::Transform> targetHouseMeme;
    int numPerson = 0;
    float jumpHeight = 1.7f;
    float jumpDuration = 0.8f;
    engine::Ref<engine::SkinnedMeshRenderer> skinDefault;
    engine::Ref<engine::MeshRenderer> skinDefaultHair;
    // skinHair[i] belongs to skins[i].
    std::vector<engine::MaterialRef> skins;
    std::vector<engine::MaterialRef> skinHair;
    std::vector<engine::Ref<engine::GameObject>> objSword;
    // The houses it may raid; its own among them is never raided.
    std::vector<BotHouse> houses;
    RaidTuning raid = DefaultRaidTuning();
    // Hit when he carries one of this bot's memes or stands in its house; may be unset.
    engine::Ref<ThirdPersonController> player;

    // State.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Collider> colBat;
    float jumpCooldown = 0.0f;
    float jumpTimer = 0.0f;
    bool isJumping = false;
    bool isKnockbackActive = false;
    // Raised and cleared by the bot's door button.
    bool isDoorWarning = false;
    bool isWaitingAtButton = false;
    bool isSteal = false;
    // Kept after delivery; read only while isSteal is set.
    engine::Ref<engine::GameObject> memeSteal;
    int numRan = 0;

    // Draws the body and hair materials and the weapon in hand.
    void BotSkinStart();
    // Called by events of the attack animation: the weapon hits only during the swing.
    void BatAttackColliderON();
    void BatAttackColliderOFF();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // "BotSkinStart", "BatAttackColliderON", "BatAttackColliderOFF".
    bool Invoke(std::string_view operation) override;

    bool hasKnockbackRoutine() const { return static_cast<bool>(_knockbackRoutine); }
    // The door of the house on `house` (its base's object) stands shut.
    bool HouseLocked(const engine::Transform* house) const;
    // The player carries one of this bot's memes or stands in its house.
    bool PlayerIsHostile() const;

  private:
    void MoveToNextPoint();
    void MoveToButtonTarget();
    // Home with a meme: also when the door is shut, to wait on the doorstep until it opens.
    void HeadHome();
    // Sometimes, instead of a waypoint, a seated meme in another house with its door open.
    bool TryRaid();
    // A raid under way keeps its target: the arrival pauses of the spot it left would
    // otherwise send the bot elsewhere. False once it arrived or the loot is gone or locked.
    bool RaidGoesOn();
    // Chases and swings at a hostile player within reach.
    void WatchPlayer();
    // Sets the destination only when a complete path leads to `target`.
    bool HeadFor(engine::Vec3 target);
    void SetSpeed(float speed);
    void Hit(engine::Vec3 weaponPosition, float force);
    void Grab(engine::GameObject& meme);
    engine::Routine StopForSeconds();
    engine::Routine JumpRoutine();
    engine::Routine KnockbackRoutine(engine::Vec3 direction, float force, float duration);
    void PutBackOnMesh();
    // Where a push by `delta` leaves the bot, stopped by solid colliders.
    engine::Vec3 SweptPush(engine::Vec3 delta);
    void SetBool(int id, bool value);
    void SetTrigger(int id);

    engine::RoutineHandle _knockbackRoutine;
    engine::Ref<engine::GameObject> _raidTarget;
    float _swingTimer = 0.0f;
    float _chaseTimer = 0.0f;
    int _animIDSpeed = 0;
    int _animIDJump = 0;
    int _animIDGround = 0;
    int _animIDAttack = 0;
    int _animIDFall = 0;
    int _animIDIdle = 0;
    int _animIDDrag = 0;
};

}  // namespace game
