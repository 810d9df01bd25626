#include "content/data_tables.hpp"

#include "content/house_spots.hpp"
#include "content/meme_catalogue.hpp"
#include "content/road_memes.hpp"
#include "content/shop_items.hpp"

namespace content {

void LoadDataTables() {
    GameMemes();
    RoadMemes();
    ShopItems();
    HouseSpots();
}

}  // namespace content
