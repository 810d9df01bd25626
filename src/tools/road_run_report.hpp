// Watches the road run and tells what happened: spawns per tier and per meme against the
// configured weights, purchases, seatings, evictions and the festival phases.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/catalogue/road_memes.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {
class MovingObject;
class RandomSpawner;
class TargetPointManager;
}  // namespace game

namespace content {

class RoadRunBuyer;

class RoadRunReport : public engine::Behaviour {
  public:
    engine::Ref<game::RandomSpawner> spawner;
    engine::Ref<game::TargetPointManager> home;
    engine::Ref<game::TargetPointManager> rival;
    engine::Ref<RoadRunBuyer> buyer;
    // Print the summary when the run ends (the scene is unloaded or the World goes).
    bool printAtEnd = true;

    struct Phase {
        double time;
        bool festival;
    };
    // Clones that appeared on the road, by template name.
    std::map<std::string, int> spawns;
    // Of those, the ones that appeared while a festival ran.
    int spawnsDuringFestival = 0;
    int festivalTierSpawns = 0;
    // How often a tick took each rare tier (seen as its timer starting over), and whether it
    // is due now, waiting for a tick.
    int type5Taken = 0, type6Taken = 0;
    bool type5Pending = false, type6Pending = false;
    // Units that sat down in a house after walking or being carried there.
    std::map<int, int> seatings;
    // Units that appeared already seated (the rival's stocking, a restored base).
    std::map<int, int> stocked;
    int evictions = 0;
    int reachedRoadEnd = 0;
    std::vector<Phase> phases;

    // What the other objects held at the last late tick, so the summary can still be written
    // when they are gone (at the end of the run every object goes at once).
    struct Snapshot {
        bool hasBuyer = false;
        int purchases = 0, sales = 0, refusedNoMoney = 0, refusedNoSpace = 0, rivalClaims = 0;
        double spent = 0, collected = 0, balance = 0;
        size_t homeMemes = 0, rivalMemes = 0;
        int homeSlots = 0, rivalSlots = 0;
        int rivalNumber = -1;
        double time = 0;
        long frames = 0;
    };
    Snapshot last;

    // One row per meme of a tier: observed, expected from the weights, and whether the two
    // agree within three standard deviations of a binomial count.
    struct TierRow {
        std::string name;
        int observed = 0;
        double expected = 0;
        double sigma = 0;
        bool agrees = true;
    };
    std::vector<TierRow> TierRows(RoadTier tier) const;
    int TierTotal(RoadTier tier) const;
    // Every tier's rows agree, each rare tier spawned once per time it came due, and the
    // festival tier took its share of the festival's ticks.
    bool WeightsAgree() const;
    std::string Summary() const;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Track(game::MovingObject& unit);
    void TakeSnapshot();

    struct Watched {
        engine::Ref<game::MovingObject> unit;
        int seatedIn = 0;  // house number it was last counted seated in, 0 for none
        bool onRoad = false;
    };
    std::map<engine::Handle, Watched> watched_;
    bool lastFestival_ = false;
    // Start high, so the timers set at the spawner's start do not count as a take.
    float lastType5Timer_ = 1e30f, lastType6Timer_ = 1e30f;
};

}  // namespace content
