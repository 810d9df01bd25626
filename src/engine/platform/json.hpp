// JSON for the game's files: parsing that reports instead of throwing, and indented writing
// that keeps members in the order they were added.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonResult {
    bool ok = false;
    Json value;
    // The parser's account of the problem (with its position); empty on success.
    std::string message;
};

JsonResult ParseJson(const std::string& text);
// Four spaces, one member per line. Invalid UTF-8 in a string is replaced, not thrown.
std::string WriteJson(const Json& value);

}  // namespace engine
