// The memes of the main level: every meme the rebirths ask for, cheap ones for a first start,
// dear ones that take a while, the rare tiers' prizes and the festival's own. Dearer ranks are
// rarer, though the ones a first rebirth is saved up with pass often enough to keep the income
// climbing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/meme_kind.hpp"

namespace content {

inline constexpr const char* kGameMemesFile = "memes.json";

// Works out each meme's income from its price.
std::vector<MemeKind> ReadGameMemes(std::string_view file, std::string_view text);

// In tier order, commons from cheapest to dearest.
const std::vector<MemeKind>& GameMemes();
const MemeKind* FindGameMeme(const std::string& name);

}  // namespace content
