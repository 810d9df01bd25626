// Where the main level's houses may stand and who the rivals are. The houses first stand on the
// spots in order and are then dealt to random spots when the level starts, so there must be a
// spot for the player's house and each rival's.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"

namespace content {

struct HouseSpot {
    engine::Vec3 position;
    // Degrees about y; a house faces the road.
    float yaw;
};

struct RivalLook {
    std::string name;
    engine::Color wall;
};

struct HouseTable {
    std::vector<HouseSpot> spots;
    std::vector<RivalLook> rivals;
    // Rivals start stocked with the commons up to this price: what a new player can also
    // afford, so that a first theft is a fair prize rather than a fortune.
    float rivalStockMaxPrice;
};

inline constexpr const char* kHouseSpotsFile = "house_spots.json";

HouseTable ReadHouseSpots(std::string_view file, std::string_view text);
const HouseTable& HouseSpots();

}  // namespace content
