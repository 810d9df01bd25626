// Reads one tuning table from its JSON text. Any fault (not JSON, a missing or unknown field, a
// number out of range, a repeated name) throws DataError naming the file and the entry, so that
// the game refuses to start instead of playing with part of a table.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace content {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Bounds {
    float lo;
    float hi;
    // True when `lo` itself is out of range.
    bool above = false;
};
inline constexpr Bounds kPositive{0, 1e12f, true};
inline constexpr Bounds kNotNegative{0, 1e12f};

// One object of the file: its fields are read by name and each read is checked.
class DataEntry {
public:
    DataEntry(std::string where, const nlohmann::json& object);

    std::string Text(const char* key, std::optional<std::string> fallback = {});
    float Number(const char* key, Bounds bounds, std::optional<float> fallback = {});
    engine::Color ColorOf(const char* key, std::optional<engine::Color> fallback = {});
    // The list `key` of this object, one entry per element.
    std::vector<DataEntry> List(const char* key);
    // Fails on any field no read asked for, so that a misspelt one is not silently ignored.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& what) const;
    const std::string& where() const { return where_; }

private:
    const nlohmann::json* Field(const char* key);

    std::string where_;
    const nlohmann::json* object_;
    std::set<std::string> read_;
};

// Parses a whole file; `file` names it in messages. Keeps the parsed text alive for its entries.
class DataReader {
public:
    DataReader(std::string_view file, std::string_view text);
    DataEntry& root() { return *root_; }

private:
    nlohmann::json json_;
    std::optional<DataEntry> root_;
};

// The text of a built-in table; throws DataError when it was not built in.
std::string_view BuiltInTable(std::string_view file);

// Names must be there and differ: `entries[i]`'s name is `names[i]`.
void CheckUniqueNames(const std::vector<DataEntry>& entries, const std::vector<std::string>& names);

}  // namespace content
