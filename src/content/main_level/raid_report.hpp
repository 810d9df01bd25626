// Watches the main level's contest and tells how it went: memes the rivals took off the road,
// thefts from each house (and how many of the player's happened behind his locked door), who
// walked into a house while its door was shut, knockbacks, and how long the player's door was
// locked. A headless run prints it last.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class BoxCollider;
class Transform;
}

namespace game {
class BotMoveAI;
class ButtonHouse;
class TargetPointManager;
class ThirdPersonController;
}  // namespace game

namespace content {

class RaidReport : public engine::Behaviour {
  public:
    struct Watched {
        engine::Ref<game::TargetPointManager> base;
        engine::Ref<game::ButtonHouse> button;
        // The doorway: whoever has crossed its plane is in the house.
        engine::Ref<engine::Transform> doorway;
    };
    std::vector<Watched> houses;
    std::vector<engine::Ref<game::BotMoveAI>> bots;
    engine::Ref<game::ThirdPersonController> player;
    bool printAtEnd = true;

    // Road memes claimed by a rival.
    int roadGrabs = 0;
    // Memes lifted off a house's slots, by the house's person number, and of those lifted
    // while that house's door was shut.
    std::map<int, int> steals;
    std::map<int, int> stealsWhileLocked;
    // Characters who came into a house while its door was shut, by house.
    std::map<int, int> lockedEntries;
    int knockbacks = 0;
    // Game time of the first theft from the player's house; negative while there was none.
    double firstPlayerSteal = -1;
    double playerLockedSeconds = 0;
    double seconds = 0;

    int totalLockedEntries() const;
    std::string Summary() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // Whether `who` stands in the house's own trigger volume, reaching out to the door.
    static bool Inside(const Watched& house, const engine::BoxCollider* box, const engine::Transform& who);
    void WatchMemes();
    void WatchCharacter(engine::Handle key, const engine::Transform& who, bool knockedBack);

    // Person numbers of the houses, and which is the player's, kept for the summary: at the
    // end of the run the houses go before the report does.
    std::vector<int> persons_;
    std::vector<engine::Ref<engine::BoxCollider>> boxes_;
    int playerPerson_ = 0;
    // Per character: the house it stood in last frame (0 for none) and its knockback state.
    std::map<engine::Handle, std::pair<int, bool>> characters_;
};

}  // namespace content
