/*
 * Holds the road run's memes as one fixed table and finds entries in it by name. Both functions
 * hand out access to the same table, so callers own nothing they receive.
 */
#include "content/road_memes.hpp"

namespace content {

const std::vector<RoadMeme>& RoadMemes() {
    using T = RoadTier;
    // Built on the first call and never changed, so references and pointers into it stay valid
    // while the program runs. In each entry payout exceeds price and limit is sixty times
    // perSecond: 12 per second gives 720. The common weights 5, 3 and 2 add up to 10, so Tung
    // holds half of its tier's weight.
    static const std::vector<RoadMeme> memes = {
        {.name = "Tung",
         .rebirthName = "Tung",
         .tier = T::Common,
         .weight = 5,
         .price = 10,
         .payout = 15,
         .perSecond = 1,
         .limit = 60},
        {.name = "Boneca",
         .rebirthName = "Boneca",
         .tier = T::Common,
         .weight = 3,
         .price = 25,
         .payout = 40,
         .perSecond = 2,
         .limit = 120},
        {.name = "Tralalero",
         .rebirthName = "Tralalero",
         .tier = T::Common,
         .weight = 2,
         .price = 60,
         .payout = 90,
         .perSecond = 4,
         .limit = 240},
        {.name = "Golden Tung",
         .rebirthName = "Tung",
         .tier = T::Type5,
         .weight = 1,
         .price = 250,
         .payout = 400,
         .perSecond = 12,
         .limit = 720},
        {.name = "Diamond Boneca",
         .rebirthName = "Boneca",
         .tier = T::Type6,
         .weight = 1,
         .price = 600,
         .payout = 900,
         .perSecond = 25,
         .limit = 1500},
        {.name = "Rainbow Tralalero",
         .rebirthName = "Tralalero",
         .tier = T::Festival,
         .weight = 1,
         .price = 120,
         .payout = 180,
         .perSecond = 8,
         .limit = 480},
        {.name = "Rainbow Tung",
         .rebirthName = "Tung",
         .tier = T::Festival,
         .weight = 1,
         .price = 90,
         .payout = 140,
         .perSecond = 6,
         .limit = 360},
    };
    return memes;
}

const RoadMeme* FindRoadMeme(const std::string& name) {
    // Matches the full name exactly, not rebirthName: "Golden Tung" finds its own entry, while
    // "Tung" finds the common one.
    for (const RoadMeme& m : RoadMemes())
        if (m.name == name) return &m;
    // An unknown name gives null, which callers must check.
    return nullptr;
}

}  // namespace content
