// The tuning tables of the data folder, built into the game by name ("memes.json").
#pragma once
#include <string_view>

namespace content {

// Null for a name that was not built in.
const char* DataFileText(std::string_view name);

}  // namespace content
