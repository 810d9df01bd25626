/*
 * Drives the player's character through the main level one frame at a time and records how the run
 * goes. A frame first compares the world with the last one for the log, then picks an errand if
 * none is under way, then takes one step along it. Errands are queued as waypoints in `route_`:
 * the choosing code appends to the back and the walking code consumes from the front, so apart
 * from a rebirth nothing new is chosen until the queue is empty. `sellBelow_` ties a trip home to
 * a sale: it is set before the route is built, read while walking, and cleared by the sale or by
 * the end of the route.
 */
#include "tools/autoplayer.hpp"

#include <algorithm>
#include <cmath>

#include "content/catalogue/meme_catalogue.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/button_house.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"

namespace content {

using engine::Vec3;
using game::MovingObject;

namespace {

// The house's frame: +z faces the road, the opening is at z = 4, the slot rows at z = -1.8 and
// z = -4.6 (see house.cpp).
constexpr float kOutsideZ = 7.0f;
// Points of the walk through the house, in its local frame: just inside the opening, then along
// each slot row between x = -5.3 and x = 5.3.
constexpr float kInsideZ = 2.0f;
constexpr float kFrontRowZ = -1.8f;
constexpr float kBackRowZ = -4.6f;
constexpr float kRowEndX = 5.3f;
// Memes walk the middle of the road; it waits this far to its own side.
constexpr float kPostX = 2.5f;
// A meme this far past the post is left to the rivals.
constexpr float kBehind = 15.0f;
// Time allowed for one chase; when it runs out the meme is put in `refused_` and not tried again.
constexpr float kChaseSeconds = 25.0f;
constexpr float kStuckSeconds = 1.5f;

// The first button of that name, or null. With `panel`, some ancestor at any depth must carry the
// panel's name, which tells apart buttons that share a name in different panels.
engine::Button* ButtonNamed(engine::World& world, const std::string& name,
                            const char* panel = nullptr) {
    for (engine::Button* b : world.FindObjectsOfType<engine::Button>()) {
        if (b->gameObject().name != name) continue;
        if (panel) {
            engine::Transform* t = b->transform().parent();
            while (t && t->gameObject().name != panel) t = t->parent();
            if (!t) continue;
        }
        return b;
    }
    return nullptr;
}

// Does nothing when no such button is found, so a caller can't tell from it whether the tap
// happened.
void Click(engine::World& world, const std::string& name, const char* panel = nullptr) {
    if (engine::Button* b = ButtonNamed(world, name, panel)) b->Click();
}

// Only common kinds are listed. The reserve is priced from this list, so a required meme of
// another tier adds nothing to the money held back for it.
std::vector<autoplay::Meme> Catalogue() {
    std::vector<autoplay::Meme> known;
    for (const MemeKind& k : GameMemes())
        if (k.tier == MemeTier::Common)
            known.push_back({k.rebirthName, k.price, k.payout, k.perSecond});
    return known;
}

}  // namespace

// Takes the starting balance and stage as the baseline, so that neither money already held nor
// stages already passed are logged as progress of this run.
void Autoplayer::Start() {
    known_ = Catalogue();
    if (wallet) lastMoney_ = wallet->currentMoney;
    if (home) lastStage_ = home->rebirthStages;
    log.samples.push_back({0, lastMoney_, 0, 0, lastStage_});
}

// Observing comes first and `lastMoney_` is stored last, so what this frame's own purchases and
// sales do to the wallet is never taken for collected money.
void Autoplayer::Update() {
    if (!player || !inputs || !home || !wallet) return;
    Observe();
    Decide();
    FollowRoute();
    lastMoney_ = wallet->currentMoney;
}

void Autoplayer::Finish() {
    if (!home || !wallet) return;
    double t = world().time().time;
    // Skipped when the last sample already carries the current time, so a second call in the same
    // frame adds no duplicate.
    if (log.samples.empty() || log.samples.back().time < t)
        log.samples.push_back({t, wallet->currentMoney, IncomePerSecond(),
                               static_cast<int>(home->objectsMeme.size()), home->rebirthStages});
}

void Autoplayer::Observe() {
    double t = world().time().time;
    double money = wallet->currentMoney;
    // Only the collecting volume adds money between two of this player's own frames.
    if (money > lastMoney_ + 1e-9) {
        if (!log.firstIncome) log.firstIncome = t;
        log.collected += money - lastMoney_;
    }
    if (home->rebirthStages != lastStage_) {
        // One entry per stage gained: a jump from 1 to 3 logs two rebirths at the same time.
        for (int s = lastStage_; s < home->rebirthStages; ++s) log.rebirths.push_back(t);
        lastStage_ = home->rebirthStages;
        // Forgotten before the check below, so memes bought before the rebirth can't be counted as
        // stolen because of it.
        owned_.clear();
    }
    // A bought meme that is gone or no longer marked as the player's counts as stolen, at its
    // purchase price. Sold ones don't get here, since `NoteSale` takes them out of the map first.
    for (auto it = owned_.begin(); it != owned_.end();) {
        MovingObject* unit = it->second.first.get();
        if (unit && unit->numPersonMeme == 1) {
            ++it;
            continue;
        }
        ++log.stolen;
        log.stolenValue += it->second.second;
        it = owned_.erase(it);
    }
    sampleTimer_ += world().time().deltaTime;
    if (sampleTimer_ >= sampleInterval) {
        sampleTimer_ = 0;
        log.samples.push_back({t, money, IncomePerSecond(),
                               static_cast<int>(home->objectsMeme.size()), home->rebirthStages});
    }
}

// The plain values the planning rules work on. A unit without a counter is given an income of 0.
autoplay::Meme Autoplayer::Facts(const MovingObject& unit) const {
    const game::CollectMoney* income = unit.collectMoney.get();
    return {unit.nameMemeRebith, unit.numBuy, unit.numSell, income ? income->moneyPerSecond : 0};
}

autoplay::Goal Autoplayer::CurrentGoal() const {
    autoplay::Goal goal;
    const game::TargetPointManager& base = *home;
    auto it = base.requiredMemes.find(base.rebirthStages);
    // No entry for this stage means no further rebirth: the closed goal needs, keeps and misses
    // nothing, and never allows a rebirth.
    if (it == base.requiredMemes.end()) {
        goal.open = false;
        return goal;
    }
    goal.first = it->second.first;
    goal.second = it->second.second;
    auto held = [&](const std::string& name) {
        return std::find(base.memesObj.begin(), base.memesObj.end(), name) != base.memesObj.end();
    };
    goal.hasFirst = held(goal.first);
    goal.hasSecond = held(goal.second);
    size_t stage = static_cast<size_t>(base.rebirthStages);
    goal.cash = stage < base.reqCash.size() ? base.reqCash[stage] : 0;
    return goal;
}

// The player's own seated memes and the free slot count. `units`, when given, is filled in step
// with `seated`, so one index means the same meme in both; anything skipped must be skipped for
// both.
autoplay::Base Autoplayer::CurrentBase(std::vector<MovingObject*>* units) const {
    autoplay::Base base;
    home->HasFreePoints(base.freeSlots);
    for (const auto& ref : home->objectsMeme) {
        engine::GameObject* go = ref.get();
        MovingObject* unit = go ? go->GetComponent<MovingObject>() : nullptr;
        if (!unit || !unit->CompareTag(MovingObject::kTagSeated) || unit->numPersonMeme != 1)
            continue;
        base.seated.push_back(Facts(*unit));
        if (units) units->push_back(unit);
    }
    return base;
}

// Includes the wallet's multiplier, unlike the `perSecond` of a single meme.
double Autoplayer::IncomePerSecond() const {
    double total = 0;
    std::vector<MovingObject*> units;
    CurrentBase(&units);
    for (MovingObject* unit : units)
        if (const game::CollectMoney* income = unit->collectMoney.get())
            total += income->moneyPerSecond;
    return total * wallet->multiMoneyX;
}

Vec3 Autoplayer::Post() const {
    Vec3 house = home->transform().position();
    return {house.x >= 0 ? kPostX : -kPostX, 0, house.z};
}

Vec3 Autoplayer::HousePoint(float x, float z) const {
    return home->transform().TransformPoint({x, 0, z});
}

// A box in the house's frame that ends at the opening, z = 4, so the walk's inner point at z = 2
// is inside and its outer one at z = 7 is not.
bool Autoplayer::InsideHouse() const {
    Vec3 local = home->transform().InverseTransformPoint(player->transform().position());
    return std::fabs(local.x) < 6.5f && local.z > -6.5f && local.z < 4.0f;
}

// Tries the errands in order of urgency and returns at the first that applies: rebirth,
// collecting, making room for required memes, locking the door, buying, and last going back to
// wait at the post.
void Autoplayer::Decide() {
    float dt = world().time().deltaTime;
    rebirthCooldown_ = std::max(0.0f, rebirthCooldown_ - dt);
    autoplay::Goal goal = CurrentGoal();
    double money = wallet->currentMoney;
    // Checked even in the middle of a route, as it takes only taps and no walking. The cooldown
    // keeps a rebirth that doesn't go through from being tapped again every frame.
    if (rebirthCooldown_ <= 0 && autoplay::ShouldRebirth(goal, money)) {
        TryRebirth();
        rebirthCooldown_ = 3;
        return;
    }
    if (!route_.empty()) return;

    std::vector<MovingObject*> units;
    autoplay::Base base = CurrentBase(&units);
    double pending = 0;
    int full = 0, counters = 0;
    for (MovingObject* unit : units) {
        const game::CollectMoney* income = unit->collectMoney.get();
        if (!income || !income->gameObject().activeInHierarchy()) continue;
        ++counters;
        // Scaled by the multiplier so that it can be compared with the wallet's balance and with
        // prices.
        pending += income->currentCollectMoney * wallet->multiMoneyX;
        // Nearly full is as good as stopped: it will be by the time the walk is done.
        if (income->currentCollectMoney >= 0.9f * income->limitMoney) ++full;
    }

    Vec3 post = Post();
    std::vector<MovingObject*> road;
    std::vector<autoplay::Meme> offers;
    // The target a collecting trip could make affordable. The rebirth's cash counts only once both
    // memes are held; otherwise it is the dearest meme in view. With 400 in the wallet, 150 in the
    // counters and a dearest of 500, the trip pays.
    double dearest = goal.MemesHeld() ? goal.cash : 0;
    for (engine::GameObject* go : world().FindGameObjectsWithTag(MovingObject::kTagRoad)) {
        for (MovingObject* m : go->GetComponents<MovingObject>()) {
            if (refused_.count(m->handle())) continue;
            float z = m->transform().position().z;
            // Memes come from lower z, so the window runs from `lookAhead` before the post to 15
            // past it.
            if (z < post.z - lookAhead || z > post.z + kBehind) continue;
            // `road` and `offers` grow together because the pick's index is used on both.
            road.push_back(m);
            offers.push_back(Facts(*m));
            dearest = std::max(dearest, static_cast<double>(m->numBuy));
        }
    }

    // The base is full but may still be enlarged, and the video trigger can be stepped on. That
    // alone justifies a trip, since `RouteHome` ends with a stop there.
    bool videoSlot = base.freeSlots == 0 && home->activeCount() < home->maxPoints &&
                     home->triggerVideo && home->triggerVideo->activeInHierarchy() &&
                     home->colTriggerVideo && home->colTriggerVideo->enabled();
    if (videoSlot || autoplay::WorthCollecting(pending, full, counters, money, dearest)) {
        RouteHome();
        return;
    }
    // Room for the rebirth's memes before they pass: the weakest spare meme goes.
    roomCooldown_ = std::max(0.0f, roomCooldown_ - dt);
    // For example two required memes missing and one slot free. Memes without income are passed
    // over here, as 0 stands for none found.
    if (roomCooldown_ <= 0 && goal.Missing() > base.freeSlots) {
        float weakest = 0;
        for (MovingObject* unit : units) {
            float perSecond = Facts(*unit).perSecond;
            if (!goal.Keeps(unit->nameMemeRebith) && (weakest == 0 || perSecond < weakest))
                weakest = perSecond;
        }
        if (weakest > 0) {
            // The margin puts the weakest meme strictly under the limit: at 8 per second the limit
            // is 10, so one earning 9 would do as well. Only one is sold per trip.
            sellBelow_ = weakest * 1.25f;
            roomCooldown_ = 30;
            RouteHome();
            return;
        }
    }
    // An open door invites raids: a step on its pad locks it, and the bots come for another house.
    game::HouseDoor* door = home->buttonHouse.get();
    if (door && door->isDoorOpen && !units.empty()) {
        route_.push_back({Step::Walk, door->transform().position(), {}, 0});
        route_.push_back({Step::Walk, post, {}, 0});
        return;
    }
    autoplay::Pick pick = autoplay::ChooseOffer(offers, base, goal,
                                                {money, wallet->multiMoneyX}, IncomePerSecond(),
                                                known_);
    if (pick.offer >= 0) {
        if (pick.sell >= 0) {
            // An offer of 15 per second allows the sale of a meme earning less than 10. The offer
            // itself isn't chased now; it is weighed again after the trip.
            sellBelow_ = offers[static_cast<size_t>(pick.offer)].perSecond / autoplay::kUpgradeFactor;
            RouteHome();
            return;
        }
        Waypoint chase{Step::Chase, {}, road[static_cast<size_t>(pick.offer)], kChaseSeconds};
        route_.push_back(chase);
        return;
    }
    // Nothing to do: leave the house, or stand at the post. The tolerance is wider than the 0.6 of
    // a waypoint, so having just arrived doesn't queue the same walk again.
    if (InsideHouse())
        RouteOut();
    else if (!Steer(post, 0.8f))
        route_.push_back({Step::Walk, post, {}, 0});
}

// Queues the whole trip at once, from the door to the post. `sellBelow_` has to be set before the
// call, as the stops for a sale are chosen here.
void Autoplayer::RouteHome() {
    if (!InsideHouse()) {
        route_.push_back({Step::Walk, HousePoint(0, kOutsideZ), {}, 0});
        route_.push_back({Step::Walk, HousePoint(0, kInsideZ), {}, 0});
    }
    // Through both rows of slots: the collecting volume empties every counter on the way.
    route_.push_back({Step::Walk, HousePoint(-kRowEndX, kFrontRowZ), {}, 0});
    route_.push_back({Step::Walk, HousePoint(kRowEndX, kFrontRowZ), {}, 0});
    // The back row is walked the other way, which saves crossing the house between the rows.
    route_.push_back({Step::Walk, HousePoint(kRowEndX, kBackRowZ), {}, 0});
    route_.push_back({Step::Walk, HousePoint(-kRowEndX, kBackRowZ), {}, 0});
    if (sellBelow_ > 0) {
        // The Sell button shows over one meme of those in reach; walking onto each weak one in
        // turn, and out of reach of all between, lets it land on one of them.
        std::vector<MovingObject*> units;
        CurrentBase(&units);
        for (MovingObject* unit : units) {
            if (!ForSale(*unit)) continue;
            // Both stops are marked `forSale`, so the pairs left over are dropped once one meme is
            // sold.
            route_.push_back({Step::Walk, unit->transform().position(), {}, 0, true});
            route_.push_back({Step::Walk, HousePoint(0, kInsideZ), {}, 0, true});
        }
    }
    int free = 0;
    home->HasFreePoints(free);
    if (free == 0 && home->triggerVideo && home->activeCount() < home->maxPoints)
        route_.push_back({Step::Walk, home->triggerVideo->transform().position(), {}, 0});
    RouteOut();
}

// Goes out by way of the middle of the opening, in a straight line from inside to outside, before
// turning to the post.
void Autoplayer::RouteOut() {
    route_.push_back({Step::Walk, HousePoint(0, kInsideZ), {}, 0});
    route_.push_back({Step::Walk, HousePoint(0, kOutsideZ), {}, 0});
    route_.push_back({Step::Walk, Post(), {}, 0});
}

// Sets the input for one frame towards `to` and returns true, standing still, once within
// `tolerance`. Height is ignored. It has to be called every frame until it arrives.
bool Autoplayer::Steer(Vec3 to, float tolerance) {
    Vec3 d = to - player->transform().position();
    d.y = 0;
    float distance = d.Magnitude();
    if (distance < tolerance) {
        StopWalking();
        return true;
    }
    float yaw = 0;
    if (engine::GameObject* camera = player->_mainCamera.get())
        yaw = camera->transform().eulerAngles().y * engine::mathf::kDeg2Rad;
    // The heading is measured from +z, and taking off the camera's yaw makes it relative to the
    // view. A target straight along +x seen by a camera turned 90 degrees gives 0, which is plain
    // forward input.
    float a = std::atan2(d.x, d.z) - yaw;
    inputs->MoveInput({std::sin(a), std::cos(a)});
    // A wall or a rival in the way: a jump often clears it.
    if (distance < closest_ - 0.3f) {
        closest_ = distance;
        stuckTimer_ = 0;
    } else {
        // Only coming 0.3 closer than the best distance so far counts as progress, so sliding
        // along a wall still runs the timer up.
        stuckTimer_ += world().time().deltaTime;
        if (stuckTimer_ > kStuckSeconds) {
            inputs->JumpInput(true);
            stuckTimer_ = 0;
            // Measured anew from here, since the character may have been pushed further away than
            // its earlier best.
            closest_ = distance;
        }
    }
    return false;
}

void Autoplayer::StopWalking() {
    inputs->MoveInput({0, 0});
    inputs->JumpInput(false);
}

void Autoplayer::FollowRoute() {
    if (route_.empty()) {
        StopWalking();
        // A limit that led to no sale ends with its trip and can't sell a meme on a later one.
        sellBelow_ = 0;
        return;
    }
    TrySell();
    Waypoint& w = route_.front();
    // Drops the front waypoint and resets the stuck check, whose distance belonged to the old
    // target. `w` refers to the removed element afterwards, so each caller returns without
    // touching it.
    auto next = [&] {
        route_.pop_front();
        closest_ = 1e30f;
        stuckTimer_ = 0;
    };
    if (w.step == Step::Walk) {
        // With the sale done, a `forSale` stop is dropped without a step towards it.
        if ((w.forSale && sellBelow_ <= 0) || Steer(w.point, 0.6f)) next();
        return;
    }
    w.giveUp -= world().time().deltaTime;
    MovingObject* meme = w.meme.get();
    if (w.step == Step::Chase) {
        // The chase ends when the meme is destroyed, has lost its road tag or has passed too far
        // beyond the post.
        bool gone = !meme || !meme->CompareTag(MovingObject::kTagRoad) ||
                    meme->transform().position().z > Post().z + kBehind;
        if (gone || w.giveUp <= 0) {
            if (meme) refused_.insert(meme->handle());
            next();
            return;
        }
        Steer(meme->transform().position(), 0.2f);
        // The character has the meme on offer. The chase ends whether or not the purchase works,
        // as `TryBuy` refuses a meme it failed to get.
        if (player->objMeme.get() == meme) {
            TryBuy(*meme);
            next();
        }
        return;
    }
}

void Autoplayer::TryBuy(MovingObject& target) {
    double before = wallet->currentMoney;
    player->ButtonBuyMeme();
    // The tap reports nothing back, so success is read from the meme's owner mark.
    if (target.numPersonMeme != 1) {
        refused_.insert(target.handle());
        return;
    }
    double t = world().time().time;
    if (!log.firstPurchase) log.firstPurchase = t;
    ++log.purchases;
    // The actual drop in the balance, while `owned_` keeps the listed price for valuing a theft.
    log.spent += before - wallet->currentMoney;
    const MemeKind* kind = FindGameMeme(target.nameMeme);
    ++log.purchasesByTier[kind ? TierName(kind->tier) : "Other"];
    owned_[target.handle()] = {engine::Ref<MovingObject>(target), target.numBuy};
}

void Autoplayer::TrySell() {
    MovingObject* offered = player->objMeme.get();

    if (sellBelow_ <= 0 || !offered || !offered->CompareTag(MovingObject::kTagSeated) ||
        offered->numPersonMeme != 1)
        return;
    // Whichever weak meme the Sell button shows will do.
    if (!ForSale(*offered)) return;
    // Noted before the tap, while the unit is certainly still there, and so that `Observe` doesn't
    // take its leaving for a theft.
    NoteSale(*offered);
    player->ButtonMemeSell();
    sellBelow_ = 0;
}

// Strictly below the limit, and never a meme the current rebirth asks for, however little it
// earns.
bool Autoplayer::ForSale(const MovingObject& unit) const {
    return sellBelow_ > 0 && Facts(unit).perSecond < sellBelow_ &&
           !CurrentGoal().Keeps(unit.nameMemeRebith);
}

void Autoplayer::NoteSale(MovingObject& unit) {
    owned_.erase(unit.handle());
    ++log.sales;
}

// Opens the panel, then lets `isRebirth` decide between confirming and closing it. The result
// isn't read here: `Observe` logs the rebirth when the stage changes.
void Autoplayer::TryRebirth() {
    engine::World& w = world();
    Click(w, "REBIRTH");
    if (home->isRebirth) {
        Click(w, "RebirthButton", "RebirthPanel");
        Click(w, "OkButton", "GiftWindow");
    } else {
        Click(w, "CloseButton", "RebirthPanel");
    }
}

// Everything is looked up before the object is created, so a scene that lacks a part is left
// unchanged. Should several houses be the player's, the last one found is used.
Autoplayer* AddAutoplayer(engine::World& world) {
    auto* controller = world.FindObjectOfType<game::ThirdPersonController>();
    auto* inputs = world.FindObjectOfType<game::CharacterInputs>();
    auto* wallet = world.FindObjectOfType<game::ManagerUI>();
    game::TargetPointManager* home = nullptr;
    for (game::TargetPointManager* base : world.FindObjectsOfType<game::TargetPointManager>())
        if (base->isPlayerHouse()) home = base;
    if (!controller || !inputs || !wallet || !home) return nullptr;
    auto& autoplayer = world.CreateObject("Autoplayer").AddComponent<Autoplayer>();
    autoplayer.player = controller;
    autoplayer.inputs = inputs;
    autoplayer.home = home;
    autoplayer.wallet = wallet;
    return &autoplayer;
}

}  // namespace content
