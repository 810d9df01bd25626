// The meme unit: the one piece of state the road, the houses, the player and the bots act on.
// It walks the road or home, sits on a house slot, is carried by thieves; its tag says which.
#pragma once
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class Animation;
class Text;
}  // namespace engine

namespace game {

class CollectMoney;
class MemeHome;

class MovingObject : public engine::Behaviour {
  public:
    // Tags of a meme's object: on the road, in transit, seated; and of the removal zones.
    static constexpr const char* kTagRoad = "Meme";
    static constexpr const char* kTagTransit = "MemeSteal";
    static constexpr const char* kTagSeated = "Memebase";
    static constexpr const char* kTagRemovalZone = "MemeDestroy";

    // First, where every frame's walk and pose read them: one cache line for a crowd's unit.
    float moveSpeed = 5.0f;
    bool isMovingToTarget = false;
    bool hasReachedTarget = false;
    bool isPingSteal = false;

    engine::Ref<engine::Transform> rLeg;
    engine::Ref<engine::Transform> lLeg;
    engine::Ref<engine::Animation> clip;
    // The floating label's texts are authored on the template; the unit never writes them.
    engine::Ref<engine::Text> textNameMeme;
    engine::Ref<engine::Text> textNameRang;
    engine::Ref<engine::Text> textNumMining;
    engine::Ref<engine::Text> textNumBuy;
    float numBuy = 0.0f;
    float numSell = 0.0f;
    // Catalogue figure only; the accrued rate is the accumulator's own.
    float numMining = 0.0f;
    std::string nameMeme;
    std::string nameMemeRebith;
    // The house object (carrier of its MemeHome) the unit belongs to or walks to.
    engine::Ref<engine::Transform> target;
    // The slot held, reserved or sat on.
    engine::Ref<engine::Transform> pointHouse;
    // Set by the player's buy together with pointHouse; the unit never reads it.
    engine::Ref<engine::Transform> freePoint;
    int numPersonMeme = 0;
    int numStealPerson = 0;
    engine::Ref<CollectMoney> collectMoney;

    // Sends a road unit to a house; keeps any slot the caller reserved.
    void MoveTarget(engine::Transform* newTarget, int numPerson);
    // Declares a unit freshly cloned on pointHouse seated in newTarget's house.
    void ResetMeme(engine::Transform* newTarget, int numPers);
    // Lifts a seated unit off its slot for carrying; the slot stays held.
    void PingSteal();
    // Seats a carried unit in the thief's house, freeing its old slot first.
    void StealHouse(engine::Transform* newTarget, int num);
    // Puts a carried unit back on its own slot.
    void BackObjectPoint();
    // Frees the slot and removes the unit; the seller has paid already.
    void MemeSell();
    void ResetMovement() { hasReachedTarget = false; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    // The house on `target`, or null.
    MemeHome* House() const;

    // Where the roster keeps the unit in its list; owned by MemeRoster.
    int registrySlot = -1;

  private:
    friend class MemeRoster;
    // Every change of the unit's tag goes through here, so the roster hears of it.
    void Retag(const char* tag);
    // Tells the roster, once, that the unit stops walking the road.
    void LeavingRoad();
    // Removes the unit.
    void Go();
    void StartIncome();
    void SitOn(engine::Transform& slot);
    void WalkHome(engine::Transform& house);

    bool rosterChanged_ = false;
    bool leftRoad_ = false;
};

}  // namespace game
