// The memes of the road run: their figures and the tier each spawns in.
#pragma once
#include <string>
#include <vector>

#include "content/catalogue/meme_kind.hpp"
#include "content/catalogue/meme_template.hpp"

namespace content {

using RoadTier = MemeTier;
using RoadMeme = MemeKind;

inline constexpr const char* kRoadMemesFile = "road_memes.json";

// The catalogue, in tier order.
const std::vector<RoadMeme>& RoadMemes();
const RoadMeme* FindRoadMeme(const std::string& name);

}  // namespace content
