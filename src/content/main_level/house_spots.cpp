/*
 * Turns the JSON table of spots and rivals into a HouseTable, reading numbers against their
 * allowed ranges. Once all is read, it checks that the spots suffice for the houses. HouseSpots
 * does this for the built-in table on its first call and hands out the same table from then on.
 */
#include "content/main_level/house_spots.hpp"

#include <set>

#include "content/catalogue/data_reader.hpp"
#include "content/main_level/level_layout.hpp"

namespace content {

HouseTable ReadHouseSpots(std::string_view file, std::string_view text) {
    DataReader reader(file, text);
    DataEntry& root = reader.root();
    HouseTable table;
    // On the ground, which is centred on the origin.
    const Bounds ground{-layout::kGroundSize / 2, layout::kGroundSize / 2};
    for (DataEntry& e : root.List("spots")) {
        HouseSpot spot;
        spot.position = {e.Number("x", ground), 0, e.Number("z", ground)};
        spot.yaw = e.Number("yaw", {-360, 360});
        e.Finish();
        table.spots.push_back(spot);
    }
    std::vector<DataEntry> rivals = root.List("rivals");
    std::vector<std::string> names;
    for (DataEntry& e : rivals) {
        RivalLook look{e.Text("name"), e.ColorOf("wall")};
        e.Finish();
        // Copied before the move below, which leaves look's name unspecified.
        names.push_back(look.name);
        table.rivals.push_back(std::move(look));
    }
    CheckUniqueNames(rivals, names);
    table.rivalStockMaxPrice = root.Number("rivalStockMaxPrice", kPositive);
    root.Finish();
    // The extra one is the player's house: three rivals need at least four spots, and spare spots
    // are fine.
    if (table.spots.size() < table.rivals.size() + 1)
        root.Fail("has " + std::to_string(table.spots.size()) + " spots for " +
                  std::to_string(table.rivals.size() + 1) + " houses");
    return table;
}

const HouseTable& HouseSpots() {
    static const HouseTable table = ReadHouseSpots(kHouseSpotsFile, BuiltInTable(kHouseSpotsFile));
    return table;
}

}  // namespace content
