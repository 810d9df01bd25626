// The memes of the road run: their figures, the tier each spawns in, and their templates.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/template.hpp"

namespace content {

enum class RoadTier { Common, Type5, Type6, Festival };

const char* TierName(RoadTier tier);

struct RoadMeme {
    std::string name;
    std::string rebirthName;
    RoadTier tier = RoadTier::Common;
    // Weight of its own group within the tier.
    float weight = 1;
    float price = 0;
    float payout = 0;
    float perSecond = 0;
    float limit = 0;
};

// The catalogue, in tier order.
const std::vector<RoadMeme>& RoadMemes();
const RoadMeme* FindRoadMeme(const std::string& name);

// A meme unit tagged "Meme" with a trigger, legs that swing, a hidden income accumulator and a
// floating label.
engine::Template MakeMemeTemplate(const RoadMeme& meme);

}  // namespace content
