/*
 * Calls the four table accessors for their effect alone; the tables they return are not used here.
 */
#include "content/data_tables.hpp"

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/road_memes.hpp"
#include "content/catalogue/shop_items.hpp"
#include "content/main_level/house_spots.hpp"

namespace content {

void LoadDataTables() {
    GameMemes();
    RoadMemes();
    ShopItems();
    HouseSpots();
}

}  // namespace content
