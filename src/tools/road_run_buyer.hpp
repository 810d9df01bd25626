// The road run's scripted buyer: stands by the road and buys every meme passing within reach
// that it can afford and has room for, the way the player's Buy button does; a full base makes
// room by selling its cheapest meme for a dearer one. It also hands some memes to the rival and
// collects the income of its seated memes now and then.
#pragma once
#include <set>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {
class ManagerUI;
class MovingObject;
class TargetPointManager;
}  // namespace game

namespace content {

class RoadRunBuyer : public engine::Behaviour {
  public:
    engine::Ref<game::ManagerUI> wallet;
    engine::Ref<game::TargetPointManager> home;
    engine::Ref<game::TargetPointManager> rival;
    float reach = 2.0f;
    // Every this many memes that pass go to the rival instead.
    int rivalShare = 4;
    float collectInterval = 5.0f;

    int purchases = 0;
    int sales = 0;
    int refusedNoMoney = 0;
    int refusedNoSpace = 0;
    int rivalClaims = 0;
    double collected = 0;
    double spent = 0;

    void Update() override;

  private:
    void Consider(game::MovingObject& meme);
    bool Buy(game::MovingObject& meme);
    // Sells the cheapest seated meme if it is cheaper than `price`.
    bool MakeRoomFor(float price);
    void CollectIncome();

    std::set<engine::Handle> seen_;
    int passed_ = 0;
    float collectTimer_ = 0;
};

}  // namespace content
