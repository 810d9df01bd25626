/*
 * Turns a table's JSON text into checked values and reports the first problem as a DataError that
 * names the place. DataReader parses the text and wraps its top object in a DataEntry; typed
 * getters read the fields, and List yields a further entry for each element. Each getter notes the
 * key it was asked for, so Finish, called after the last read, can reject what nobody asked for.
 * Entries point into the parsed JSON, which must outlive them.
 */
#include "content/catalogue/data_reader.hpp"

#include <cmath>
#include <cstdio>

#include "content/catalogue/data_files.hpp"

namespace content {

using nlohmann::json;

DataEntry::DataEntry(std::string where, const json& object)
    : where_(std::move(where)), object_(&object) {
    if (!object.is_object()) Fail("is not an object");
}

void DataEntry::Fail(const std::string& what) const {
    throw DataError(where_ + ": " + what);
}

// The key is noted even when absent.
const json* DataEntry::Field(const char* key) {
    read_.insert(key);
    auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

// The fallback covers only a missing key: a present value that is empty or no string still fails.
std::string DataEntry::Text(const char* key, std::optional<std::string> fallback) {
    const json* value = Field(key);
    if (!value) {
        if (fallback) return *fallback;
        Fail(std::string("has no \"") + key + "\"");
    }
    if (!value->is_string() || value->get<std::string>().empty())
        Fail(std::string("\"") + key + "\" must be a text that is not empty");
    return value->get<std::string>();
}

// The upper bound is inclusive; the lower one too, unless b.above is set. With lo 0, hi 5 and
// above, 0 fails and 5 passes.
float DataEntry::Number(const char* key, Bounds b, std::optional<float> fallback) {
    const json* value = Field(key);
    if (!value) {
        if (fallback) return *fallback;
        Fail(std::string("has no \"") + key + "\"");
    }
    auto range = [&] {
        char text[96];
        std::snprintf(text, sizeof text, "\"%s\" must be a number %s %g and at most %g", key,
                      b.above ? "above" : "from", b.lo, b.hi);
        return std::string(text);
    };
    if (!value->is_number()) Fail(range());
    double n = value->get<double>();
    if (!std::isfinite(n) || n > b.hi || n < b.lo || (b.above && n == b.lo)) Fail(range());
    return static_cast<float>(n);
}

engine::Color DataEntry::ColorOf(const char* key, std::optional<engine::Color> fallback) {
    const json* value = Field(key);
    if (!value) {
        if (fallback) return *fallback;
        Fail(std::string("has no \"") + key + "\"");
    }
    // Throws through Fail, so the code after each check can rely on it.
    auto bad = [&] { Fail(std::string("\"") + key + "\" must be four numbers from 0 to 1"); };
    if (!value->is_array() || value->size() != 4) bad();
    float c[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!(*value)[i].is_number()) bad();
        double n = (*value)[i].get<double>();
        if (!(n >= 0 && n <= 1)) bad();
        c[i] = static_cast<float>(n);
    }
    return {c[0], c[1], c[2], c[3]};
}

std::vector<DataEntry> DataEntry::List(const char* key) {
    const json* value = Field(key);
    if (!value || !value->is_array() || value->empty())
        Fail(std::string("\"") + key + "\" must be a list that is not empty");
    std::vector<DataEntry> entries;
    for (size_t i = 0; i < value->size(); ++i) {
        // Counted from 1 and labelled where possible, so a message can start: data/memes.json:
        // memes entry 3 ("Bob").
        std::string where = where_ + ": " + key + " entry " + std::to_string(i + 1);
        const json& element = (*value)[i];
        if (element.is_object()) {
            auto name = element.find("name");
            if (name == element.end()) name = element.find("key");
            if (name != element.end() && name->is_string())
                where += " (\"" + name->get<std::string>() + "\")";
        }
        entries.emplace_back(where, element);
    }
    return entries;
}

// Catches misspelled optional fields, which would otherwise silently take their fallback.
void DataEntry::Finish() const {
    for (const auto& [key, value] : object_->items())
        if (!read_.count(key)) Fail("has an unknown field \"" + key + "\"");
}

DataReader::DataReader(std::string_view file, std::string_view text) {
    std::string where = "data/" + std::string(file);
    try {
        json_ = json::parse(text);
    } catch (const json::parse_error& e) {
        throw DataError(where + ": not JSON: " + e.what());
    }
    // Must follow the parse, since the root entry keeps the address of json_.
    root_.emplace(where, json_);
}

std::string_view BuiltInTable(std::string_view file) {
    const char* text = DataFileText(file);
    if (!text) throw DataError("data/" + std::string(file) + ": not built into the game");
    return text;
}

// names[i] must belong to entries[i]. The later duplicate is blamed: for a, b, a the third entry
// fails.
void CheckUniqueNames(const std::vector<DataEntry>& entries, const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (size_t i = 0; i < entries.size() && i < names.size(); ++i)
        if (!seen.insert(names[i]).second) entries[i].Fail("repeats the name \"" + names[i] + "\"");
}

}  // namespace content
