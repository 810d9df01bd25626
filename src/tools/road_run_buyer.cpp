/*
 * Decides once about a road meme, when it first comes within reach: hand it to the rival, buy it,
 * or refuse it for lack of money or space. Buying may first sell a seated meme to free a slot.
 * Apart from that, a timer pays the seated memes' income into the same wallet. The public counters
 * record these outcomes, and the road run's report copies them.
 */
#include "tools/road_run_buyer.hpp"

#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/scene/world.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"

namespace content {

using game::MovingObject;

void RoadRunBuyer::Update() {
    engine::Vec3 here = transform().position();
    // Through the tag index: a scene walk every frame would cost more than the buying.
    for (engine::GameObject* go : world().FindGameObjectsWithTag(MovingObject::kTagRoad)) {
        for (MovingObject* meme : go->GetComponents<MovingObject>()) {
            // Distance is tested before the handle is recorded. The other way round, a meme would
            // be marked as seen while still far off and then skipped on arrival.
            if (engine::Vec3::Distance(meme->transform().position(), here) > reach) continue;
            // A refused meme stays in the set too, so it gets no second chance if money comes in
            // while it is still within reach.
            if (!seen_.insert(meme->handle()).second) continue;
            Consider(*meme);
        }
    }
    collectTimer_ += world().time().deltaTime;
    if (collectTimer_ >= collectInterval) {
        // Restarts from zero, so any overshoot past the interval is dropped rather than carried
        // over.
        collectTimer_ = 0;
        CollectIncome();
    }
}

// With a rivalShare of 4 the 4th, 8th and 12th memes go to the rival, free of charge. Refused
// memes count towards the share as well. A share of 0 turns this off, and testing it first keeps
// the remainder from dividing by zero.
void RoadRunBuyer::Consider(MovingObject& meme) {
    ++passed_;
    game::TargetPointManager* other = rival.get();
    if (other && rivalShare > 0 && passed_ % rivalShare == 0) {
        meme.MoveTarget(&other->transform(), other->numHousePerson);
        ++rivalClaims;
        return;
    }
    Buy(meme);
}

bool RoadRunBuyer::Buy(MovingObject& meme) {
    game::TargetPointManager* base = home.get();
    game::ManagerUI* money = wallet.get();
    if (!base || !money) return false;
    // Money comes before space, so a seated meme is not sold for one the buyer could not pay for.
    if (money->currentMoney < static_cast<double>(meme.numBuy)) {
        ++refusedNoMoney;
        return false;
    }
    engine::Transform* slot = base->GetFreePoint(&meme);
    if (!slot && MakeRoomFor(meme.numBuy)) slot = base->GetFreePoint(&meme);
    if (!slot) {
        ++refusedNoSpace;
        return false;
    }
    // The order of the Buy button: reserve, send home, then pay.
    base->OccupyPoint(slot, &meme.gameObject());
    meme.freePoint = slot;
    meme.pointHouse = slot;
    meme.MoveTarget(&base->transform(), base->numHousePerson);
    money->BuyMoneyMinus(meme.numBuy);
    spent += meme.numBuy;
    ++purchases;
    return true;
}

// Relies on Buy having checked home and wallet. With seated memes that cost 50 and 80, a price of
// 60 sells the 50; a price of 50 sells nothing, as an equal swap gains nothing.
bool RoadRunBuyer::MakeRoomFor(float price) {
    game::TargetPointManager* base = home.get();
    MovingObject* cheapest = nullptr;
    for (const auto& ref : base->objectsMeme) {
        engine::GameObject* go = ref.get();
        MovingObject* unit = go ? go->GetComponent<MovingObject>() : nullptr;
        if (!unit || !unit->CompareTag(MovingObject::kTagSeated)) continue;
        if (!cheapest || unit->numBuy < cheapest->numBuy) cheapest = unit;
    }
    if (!cheapest || cheapest->numBuy >= price) return false;
    // The Sell button: payout first, then the unit frees its slot and goes.
    wallet->BuyMoneyPlus(cheapest->numSell);
    cheapest->MemeSell();
    ++sales;
    return true;
}

void RoadRunBuyer::CollectIncome() {
    game::TargetPointManager* base = home.get();
    game::ManagerUI* money = wallet.get();
    if (!base || !money) return;
    // What the collecting volume does for each accumulator that enters it.
    for (const auto& ref : base->objectsMeme) {
        engine::GameObject* go = ref.get();
        MovingObject* unit = go ? go->GetComponent<MovingObject>() : nullptr;
        game::CollectMoney* income = unit ? unit->collectMoney.get() : nullptr;
        if (!income || !income->gameObject().activeInHierarchy()) continue;
        // Reads the amount before Collect() is called on the accumulator. The tally includes the
        // multiplier: 10 at a multiplier of 2 adds 20. Sale payouts are left out of it.
        collected += static_cast<double>(income->currentCollectMoney) * money->multiMoneyX;
        money->BuyMoneyPlus(income->currentCollectMoney);
        income->Collect();
    }
}

}  // namespace content
