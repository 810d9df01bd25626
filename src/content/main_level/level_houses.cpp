// The main level's houses: the player's and four rivals', first stood on the spots in order and
// then dealt to random spots when the level starts.
#include <string>
#include <vector>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/kit/shapes.hpp"
#include "content/main_level/house_spots.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "content/main_level/level_start.hpp"
#include "engine/core/quat.hpp"
#include "engine/scene/world.hpp"
#include "rivals/spawner_start_house.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::World;

namespace {

// Game memes and the level's templates are parallel lists: entry i of one describes entry i of the
// other, and the loop ends at the shorter one. A template is kept only if its kind is Common and
// costs no more than the limit, the limit itself included. If nothing qualifies, the stock is
// empty.
std::vector<engine::Template> RivalStock(const MainLevel& level) {
    std::vector<engine::Template> stock;
    const auto& kinds = GameMemes();
    for (size_t i = 0; i < kinds.size() && i < level.memeTemplates.size(); ++i)
        if (kinds[i].tier == MemeTier::Common && kinds[i].price <= HouseSpots().rivalStockMaxPrice)
            stock.push_back(level.memeTemplates[i]);
    return stock;
}

// Takes an index counted from 0 and does not check it, so callers must stay within the list. Only
// the yaw is applied, which keeps the house upright.
void StandOnSpot(GameObject& house, int index) {
    const HouseSpot& spot = HouseSpots().spots[static_cast<size_t>(index)];
    house.transform().SetPositionAndRotation(spot.position, engine::Quat::Euler(0, spot.yaw, 0));
}

}  // namespace

void AddHouses(MainLevel& level) {
    World& world = level.world;
    // Created first so that its start, the deal, runs before any house or character starts.
    auto& deal = world.CreateObject("HouseDeal").AddComponent<game::SpawnerStartHouse>();
    // AddCamera, AddPlayer and AddRivals write through this pointer, so it has to be set before
    // they run.
    level.start = &world.CreateObject("LevelStart").AddComponent<LevelStart>();

    GameObject& spots = world.CreateObject("HouseSpots");
    // Names count from 1 and indices from 0: index 0 becomes "Spot1".
    for (int i = 0; i < static_cast<int>(HouseSpots().spots.size()); ++i) {
        GameObject& spot =
            Pivot(world, ("Spot" + std::to_string(i + 1)).c_str(), &spots.transform(), {});
        StandOnSpot(spot, i);
        deal.pointsHouses.emplace_back(spot.transform());
    }

    level.playerHouse = BuildHouse(world, {.name = "PlayerHouse",
                                           .person = 1,
                                           .wall = {0.35f, 0.6f, 0.95f, 1},
                                           .sign = "YOUR BASE",
                                           .owner = "YOU",
                                           .memeTemplates = level.memeTemplates});
    // The player takes spot 0 and the first place in the deal's list of houses.
    StandOnSpot(*level.playerHouse.root, 0);
    deal.houses.emplace_back(*level.playerHouse.root);
    // The rivals share this one filtered stock, while the player's house was given every template.
    std::vector<engine::Template> stock = RivalStock(level);
    int person = 2;
    for (const RivalLook& look : HouseSpots().rivals) {
        House house = BuildHouse(world, {.name = std::string("RivalHouse") + std::to_string(person),
                                         .person = person,
                                         .wall = look.wall,
                                         .sign = look.name + " BASE",
                                         .owner = look.name,
                                         .memeTemplates = stock});
        // Persons count from 1 and spots from 0, so person 2 stands on spot 1. The spots must
        // therefore outnumber the rivals by at least one.
        StandOnSpot(*house.root, person - 1);
        deal.houses.emplace_back(*house.root);
        // Pushed in person order, so index 0 is person 2; bots and door buttons are later matched
        // to houses by this index.
        level.rivalHouses.push_back(house);
        ++person;
    }
}

}  // namespace content
