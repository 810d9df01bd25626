// The device's small settings store (music and sound switches, sensitivity...): ints, floats
// and strings by key, in "prefs.json" of the data folder, written atomically on every change.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

class World;

class PreferenceStore {
public:
    explicit PreferenceStore(World& world);
    // Hands the pending text to the writer while the store still exists.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A getter returns its default for a missing key and for a key of another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void Load();
    void Save();
    std::string Text() const;

    World& world_;
    std::string path_;  // empty when the World has no data folder: kept in memory only
    std::map<std::string, Value> values_;
};

}  // namespace engine
