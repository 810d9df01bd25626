// "prefs.json": {"entries": [{"key": ..., "type": "int"|"float"|"string", "value": ...}]}.
// A damaged file is kept aside and the store starts empty, so bad settings never stop a start.
#include "engine/platform/preference_store.hpp"

#include <cmath>

#include "engine/core/numbers.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Settings live in a map from key to a variant, which Load fills once at construction and the
// getters read through one typed lookup. Each setter goes through Set, which changes the map and
// calls Save. Save writes nothing itself: it marks the file dirty with the FileWriter, which calls
// Text for the JSON when it collects. Without a data folder the path is empty, and both Load and
// Save return early.
template <class T, class V>
T Read(const std::map<std::string, V>& values, const std::string& key, const T& fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

}  // namespace

PreferenceStore::PreferenceStore(World& world) : world_(world) {
    // The writer first: it finishes a save that a crash cut short before anything is read.
    world.Service<FileWriter>();
    if (!world.dataDir().empty()) path_ = world.dataDir() + "/prefs.json";
    Load();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(values_, key, defaultValue);
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(values_, key, defaultValue);
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(values_, key, defaultValue);
}

void PreferenceStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting an unknown key changes nothing, so it causes no write.
    if (values_.erase(key)) Save();
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    Save();
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // The new value replaces an old one of any type, so SetString on an int key makes GetInt
    // return its default from then on.
    values_[key] = std::move(value);
    Save();
}

void PreferenceStore::Load() {
    // This asks for any path, not just a regular file, so a folder named prefs.json reaches
    // ReadFile and its failure is logged.
    if (path_.empty() || !PathExists(path_)) return;
    FileResult read = ReadFile(path_);
    if (!read.ok) {
        world_.log().Error(read.message);
        return;
    }
    std::string problem;
    // Entries gather here and reach values_ only when all of them are valid; one bad entry rejects
    // the whole file rather than loading half of it.
    std::map<std::string, Value> loaded;
    JsonResult parsed = ParseJson(read.value);
    const Json* entries = nullptr;
    if (!parsed.ok) problem = parsed.message;
    else if (!parsed.value.is_object() || !parsed.value.contains("entries") || !parsed.value["entries"].is_array())
        problem = "no \"entries\" array";
    else entries = &parsed.value["entries"];
    for (size_t i = 0; entries && problem.empty() && i < entries->size(); ++i) {
        const Json& e = (*entries)[i];
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("type") ||
            !e.contains("value")) {
            problem = "entry " + std::to_string(i) + " lacks a key, a type or a value";
            break;
        }
        const Json& v = e["value"];
        const std::string key = e["key"];
        // The stated type decides, not the look of the number: 1 under "float" loads as 1.0f,
        // while 1.5 under "int" counts as damage. A repeated key keeps its last value.
        if (e["type"] == "int" && v.is_number_integer()) loaded[key] = v.get<int>();
        else if (e["type"] == "float" && v.is_number()) loaded[key] = v.get<float>();
        else if (e["type"] == "string" && v.is_string()) loaded[key] = v.get<std::string>();
        else problem = "entry " + std::to_string(i) + " has a type and value that do not match";
    }
    if (problem.empty()) {
        values_ = std::move(loaded);
        return;
    }
    FileResult kept = KeepAside(path_);
    world_.log().Error("Preferences file " + path_ + " is damaged (" + problem + "); " +
                       (kept.ok ? "kept as " + kept.value : kept.message) + ", starting with defaults");
}

PreferenceStore::~PreferenceStore() {
    // The producer given in Save holds a pointer to this store, so it has to run before the
    // members go. FindService is used to look for a writer, and none found means nothing to hand
    // over.
    if (FileWriter* writer = world_.FindService<FileWriter>()) writer->Collect();
}

void PreferenceStore::Save() {
    if (path_.empty()) return;
    // The text is built when the writer collects, not here, so several changes within one deferred
    // interval end up in a single write holding the latest values.
    world_.Service<FileWriter>().MarkDirty(path_, [this]() -> std::optional<std::string> { return Text(); });
}

std::string PreferenceStore::Text() const {
    Json entries = Json::array();
    for (const auto& [key, value] : values_) {
        Json e;
        e["key"] = key;
        if (const int* i = std::get_if<int>(&value)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // A non-finite float is stored as 0.0. The JSON library would write it as null, which
            // Load rejects as a mismatch, setting the whole file aside.
            e["type"] = "float";
            // The float's shortest text, so 0.29 is written "0.29"; JSON has no NaN or infinity.
            e["value"] = std::isfinite(*f) ? ParseDouble(FormatGeneral(*f)).value : 0.0;
        } else {
            e["type"] = "string";
            e["value"] = std::get<std::string>(value);
        }
        entries.push_back(std::move(e));
    }
    Json root;
    root["entries"] = std::move(entries);
    return WriteJson(root);
}

}  // namespace engine
