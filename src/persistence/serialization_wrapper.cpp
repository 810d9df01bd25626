// The file image of the save store: typed values to and from their texts and type names, and
// the strict reading that tells a damaged file from one with a few bad values.
#include <type_traits>

#include "engine/core/numbers.hpp"
#include "engine/platform/json.hpp"
#include "engine/core/log.hpp"
#include "persistence/json_save_system.hpp"

namespace game {
namespace {

using Wrapper = JsonSaveSystem::SerializationWrapper;

// A member that is present must be a JSON string; an absent one stays empty.
bool ReadText(const engine::Json& item, const char* name, std::optional<std::string>& out) {
    auto it = item.find(name);
    if (it == item.end()) return true;
    // The number 5 or a null counts as present but not as a string, so it is refused; only "5" in
    // quotes passes. The caller then drops the whole item.
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// T decides which alternative the SaveValue gets, so each parser's result type must be the type
// that TypeName names for it.
template <class T>
std::optional<SaveValue> Parsed(engine::Log& log, const std::string& value, const std::string& type,
                                const engine::ParseResult<T>& r) {
    if (r.ok) return SaveValue(r.value);
    log.Error("Failed to parse " + value + " as " + type + ": " + r.message);
    return std::nullopt;
}

}  // namespace

// Items follow the store's enumeration, which skips emptied slots. Slots holding d, nothing, c are
// written as d, c and take slots 0 and 1 when loaded again.
Wrapper::SerializationWrapper(const SaveData& store) {
    store.ForEach([&](const std::string& key, const SaveValue& value) {
        items.push_back({key, ConvertToString(value), TypeName(value)});
    });
}

// A duplicate replaces the value but keeps the place of the first one: a=1, b=2, a=3 gives a=3,
// b=2. A duplicate that cannot be parsed is skipped, so the earlier value stays.
SaveData Wrapper::ToDictionary(engine::Log& log) const {
    SaveData store;
    for (const KeyValuePair& item : items)
        if (auto value = ParseValue(log, item.value, item.type)) store.Set(item.key, std::move(*value));
    return store;
}

// The text has to be one that the parser for the same type in ParseValue reads back. Strings are
// passed through unchanged, while float and double share the last branch.
std::string Wrapper::ConvertToString(const SaveValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) return engine::FormatInt(v);
            else if constexpr (std::is_same_v<T, bool>) return engine::FormatBool(v);
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else return engine::FormatGeneral(v);
        },
        value);
}

// The names are indexed by the variant's position, so they must stay in the order of SaveValue's
// alternatives: true is at index 3 and gives "System.Boolean". A new alternative needs a name here
// and a branch in ParseValue.
const char* Wrapper::TypeName(const SaveValue& value) {
    static constexpr const char* kNames[] = {"System.Int32", "System.Single", "System.Double", "System.Boolean",
                                             "System.String"};
    return kNames[value.index()];
}

// The type is checked before the value, so an item of unknown type gives a single warning whatever
// its value. A missing type counts as an empty name and ends the same way.
std::optional<SaveValue> Wrapper::ParseValue(engine::Log& log, const std::optional<std::string>& value,
                                             const std::optional<std::string>& type) {
    const std::string typeText = type.value_or("");
    const bool known = typeText == "System.Int32" || typeText == "System.Single" || typeText == "System.Double" ||
                       typeText == "System.Boolean" || typeText == "System.String";
    if (!known) {
        log.Warning("Unsupported type: " + typeText);
        return std::nullopt;
    }
    // An item without a value makes none; the parsers report it as a null argument would.
    if (!value) {
        // A string item without a value is left out without a log line; the other types log an
        // error.
        if (typeText != "System.String") log.Error("Failed to parse  as " + typeText + ": Value cannot be null.");
        return std::nullopt;
    }
    if (typeText == "System.Int32") return Parsed(log, *value, typeText, engine::ParseInt(*value));
    if (typeText == "System.Single") return Parsed(log, *value, typeText, engine::ParseFloat(*value));
    if (typeText == "System.Double") return Parsed(log, *value, typeText, engine::ParseDouble(*value));
    if (typeText == "System.Boolean") return Parsed(log, *value, typeText, engine::ParseBool(*value));
    // Only "System.String" is left at this point. Its text is taken as it stands, so this branch
    // cannot fail, and an empty string is a valid value.
    return SaveValue(*value);
}

std::string Wrapper::ToJson() const {
    engine::Json list = engine::Json::array();
    for (const KeyValuePair& item : items) {
        engine::Json object;
        object["key"] = item.key;
        // An absent member is written as an empty string, because the reader refuses a null. Items
        // built from a store have both members.
        object["value"] = item.value.value_or("");
        object["type"] = item.type.value_or("");
        list.push_back(std::move(object));
    }
    engine::Json root;
    root["items"] = std::move(list);
    return engine::WriteJson(root);
}

// Three things refuse the whole text: it does not parse, its root is not an object, or it has no
// "items" array. An empty array is accepted and gives an empty store. Anything wrong inside a
// single item is reported through dropped, and the result is still returned.
std::optional<Wrapper> Wrapper::FromJson(const std::string& text, std::string& error,
                                         std::vector<std::string>* dropped) {
    engine::JsonResult parsed = engine::ParseJson(text);
    if (!parsed.ok) {
        error = text.empty() ? "the file is empty" : "not JSON: " + parsed.message;
        return std::nullopt;
    }
    const engine::Json& root = parsed.value;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto items = root.find("items");
    if (items == root.end() || !items->is_array()) {
        error = "no \"items\" array";
        return std::nullopt;
    }
    Wrapper wrapper;
    // One bad item costs only itself: the player keeps the rest of the progress.
    auto drop = [&](size_t i, const std::string& why) {
        // The number is the item's position in the file, counted from 0 with dropped items
        // included. Without a list to fill, the item is left out silently.
        if (dropped) dropped->push_back("item " + std::to_string(i) + " " + why);
    };
    for (size_t i = 0; i < items->size(); ++i) {
        const engine::Json& item = (*items)[i];
        KeyValuePair pair;
        if (!item.is_object()) {
            drop(i, "is not an object");
            continue;
        }
        auto key = item.find("key");
        if (key == item.end()) {
            drop(i, "has no \"key\"");
            continue;
        }
        if (!key->is_string()) {
            drop(i, "has a \"key\" that is not a string");
            continue;
        }
        pair.key = key->get<std::string>();
        bool ok = true;
        // The pointers lead into pair, so ReadText fills it directly. Checking stops at the first
        // bad member: an item whose value and type are both numbers gives one reason, the one
        // about "value".
        for (auto [name, out] : {std::pair{"value", &pair.value}, std::pair{"type", &pair.type}}) {
            if (ok && !ReadText(item, name, *out)) {
                drop(i, "(\"" + pair.key + "\") has a \"" + name + "\" that is not a string");
                ok = false;
            }
        }
        // An item that lacks its value or type still passes here; ParseValue decides later what
        // becomes of it.
        if (ok) wrapper.items.push_back(std::move(pair));
    }
    return wrapper;
}

}  // namespace game
