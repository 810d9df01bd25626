// The scripted player of the main level. It steers the player's character through its input
// record, as the joystick does, and taps the buttons a player would: Buy over a passing meme,
// Sell over a seated one, the rebirth panel's buttons. It walks to the road, buys the best meme
// it can afford, collects when the counters are worth the walk, sells weak memes for better ones
// when the base is full, steps on the video slot for more room, and rebirths when it can. It
// keeps a pacing log of the run.
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "tools/autoplayer_plan.hpp"
#include "tools/autoplayer_report.hpp"

namespace engine {
class World;
}

namespace game {
class CharacterInputs;
class ManagerUI;
class MovingObject;
class TargetPointManager;
class ThirdPersonController;
}  // namespace game

namespace content {

class Autoplayer : public engine::Behaviour {
  public:
    engine::Ref<game::ThirdPersonController> player;
    engine::Ref<game::CharacterInputs> inputs;
    engine::Ref<game::TargetPointManager> home;
    engine::Ref<game::ManagerUI> wallet;
    // Game seconds between two samples of the log.
    float sampleInterval = 10;
    // Road memes further up the road than this, from where it waits, are not looked at yet.
    float lookAhead = 50;

    autoplay::PacingLog log;

    void Start() override;
    void Update() override;
    // Takes the last sample; the log is complete after this.
    void Finish();

  private:
    enum class Step { Walk, Chase };
    struct Waypoint {
        Step step = Step::Walk;
        engine::Vec3 point;
        engine::Ref<game::MovingObject> meme;
        float giveUp = 0;
        // Only a way to a sale: skipped once the sale is done.
        bool forSale = false;
    };

    void Observe();
    void Decide();
    bool Steer(engine::Vec3 to, float tolerance);
    void FollowRoute();
    void StopWalking();

    // Where it waits: on the road, on its house's side, level with the house.
    engine::Vec3 Post() const;
    engine::Vec3 HousePoint(float x, float z) const;
    bool InsideHouse() const;
    // Through the house past every slot, selling on the way when `sellBelow_` is set.
    void RouteHome();
    void RouteOut();

    autoplay::Goal CurrentGoal() const;
    autoplay::Base CurrentBase(std::vector<game::MovingObject*>* units = nullptr) const;
    autoplay::Meme Facts(const game::MovingObject& unit) const;
    double IncomePerSecond() const;

    void TryBuy(game::MovingObject& target);
    void TrySell();
    void TryRebirth();
    bool ForSale(const game::MovingObject& unit) const;
    void NoteSale(game::MovingObject& unit);

    std::deque<Waypoint> route_;
    std::set<engine::Handle> refused_;
    // The memes bought and still the player's, with what they cost.
    std::map<engine::Handle, std::pair<engine::Ref<game::MovingObject>, float>> owned_;
    std::vector<autoplay::Meme> known_;
    double lastMoney_ = 0;
    float sampleTimer_ = 0;
    float rebirthCooldown_ = 0;
    float roomCooldown_ = 0;
    float stuckTimer_ = 0;
    float closest_ = 1e30f;
    int lastStage_ = 0;
    // A seated meme earning less than this may be sold for room; 0 for none.
    float sellBelow_ = 0;
};

// Puts the scripted player into the loaded main level; null when the scene has no player.
Autoplayer* AddAutoplayer(engine::World& world);

}  // namespace content
