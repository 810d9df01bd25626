#include "rivals/spawner_start_house.hpp"

#include <algorithm>
#include <string>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void SpawnerStartHouse::Start() {
    engine::Log& log = world().log();
    if (houses.empty()) {
        log.Error("Не назначены houses в SpawnerStartHouse!");
        return;
    }
    if (pointsHouses.empty()) {
        log.Error("Не назначены pointsHouses в SpawnerStartHouse!");
        return;
    }
    int count = std::min(
        {kMaxHouses, static_cast<int>(pointsHouses.size()), static_cast<int>(houses.size())});

    // A generator of its own, seeded from the World's: the layout changes from run to run, and
    // a seeded World replays it.
    engine::Random random(world().random().Generator()());
    std::vector<int> spots;
    for (int i = 0; i < static_cast<int>(pointsHouses.size()); ++i) spots.push_back(i);
    std::vector<engine::Ref<engine::GameObject>> left = houses;

    for (int n = 0; n < count; ++n) {
        int h = random.Range(0, static_cast<int>(left.size()));
        int s = random.Range(0, static_cast<int>(spots.size()));
        engine::GameObject* house = left[h].get();
        engine::Transform* spot = pointsHouses[spots[s]].get();
        // A lost entry only costs its own move; the draws stay as they were.
        if (house && spot)
            house->transform().SetPositionAndRotation(spot->position(), spot->rotation());
        else
            log.Warning("SpawnerStartHouse: empty house or spot entry (spot " +
                        std::to_string(spots[s]) + "); nothing moved for it");
        left.erase(left.begin() + h);
        spots.erase(spots.begin() + s);
    }
}

}  // namespace game
