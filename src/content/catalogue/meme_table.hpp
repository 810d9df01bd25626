// Reads a list of memes from a data file: names, tier, weight, price and looks, and, where the
// file gives them rather than the game working them out, the income figures.
#pragma once
#include <string_view>
#include <vector>

#include "content/catalogue/meme_kind.hpp"

namespace content {

enum class MemeIncome { Worked, Given };

// A rebirth name must name a meme of the same list.
std::vector<MemeKind> ReadMemeTable(std::string_view file, std::string_view text, MemeIncome income);

}  // namespace content
