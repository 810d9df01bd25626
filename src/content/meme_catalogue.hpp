// The memes of the main level: every meme the rebirths ask for, cheap ones for a first start,
// dear ones that take a while, the rare tiers' prizes and the festival's own.
#pragma once
#include <string>
#include <vector>

#include "content/meme_kind.hpp"

namespace content {

// In tier order, commons from cheapest to dearest.
const std::vector<MemeKind>& GameMemes();
const MemeKind* FindGameMeme(const std::string& name);

}  // namespace content
