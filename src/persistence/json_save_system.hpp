// The game's save store: typed values by key in "save.json" of the data folder, loaded on
// first use and rewritten whole, atomically, after every change. Its state lives in the World.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "persistence/save_data.hpp"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace game {

class JsonSaveSystem {
public:
    JsonSaveSystem() = delete;

    static void SetInt(engine::World& world, const std::string& key, int value);
    static void SetFloat(engine::World& world, const std::string& key, float value);
    static void SetDouble(engine::World& world, const std::string& key, double value);
    static void SetBool(engine::World& world, const std::string& key, bool value);
    static void SetString(engine::World& world, const std::string& key, const std::string& value);

    // The stored value only if the key holds that very type; no conversions.
    static int GetInt(engine::World& world, const std::string& key, int defaultValue);
    static float GetFloat(engine::World& world, const std::string& key, float defaultValue);
    static double GetDouble(engine::World& world, const std::string& key, double defaultValue);
    static bool GetBool(engine::World& world, const std::string& key, bool defaultValue);
    static std::string GetString(engine::World& world, const std::string& key, const std::string& defaultValue);

    // The stored value brought into [minValue, maxValue]; a value outside is logged with its
    // key and clamped, a stored number that is not finite gives the default.
    static int GetIntInRange(engine::World& world, const std::string& key, int defaultValue, int minValue,
                             int maxValue);
    static float GetFloatInRange(engine::World& world, const std::string& key, float defaultValue, float minValue,
                                 float maxValue);
    static double GetDoubleInRange(engine::World& world, const std::string& key, double defaultValue,
                                   double minValue, double maxValue);

    static bool HasKey(engine::World& world, const std::string& key);
    // Writes only when something was removed.
    static void DeleteKey(engine::World& world, const std::string& key);
    // Deletes the file and empties the store; writes nothing.
    static void DeleteAll(engine::World& world);
    static void SaveNow(engine::World& world);

    // The file image: {"items": [{"key", "value", "type"}, ...]}, all three strings.
    struct SerializationWrapper {
        struct KeyValuePair {
            std::string key;
            // Absent members of a read file stay empty.
            std::optional<std::string> value;
            std::optional<std::string> type;
        };
        std::vector<KeyValuePair> items;

        SerializationWrapper() = default;
        explicit SerializationWrapper(const SaveData& store);

        // Items in file order; a later duplicate replaces an earlier one, items that make no
        // value are dropped with the logged reason.
        SaveData ToDictionary(engine::Log& log) const;
        static std::string ConvertToString(const SaveValue& value);
        static const char* TypeName(const SaveValue& value);
        static std::optional<SaveValue> ParseValue(engine::Log& log, const std::optional<std::string>& value,
                                                   const std::optional<std::string>& type);

        // Indented JSON, members in the order key, value, type.
        std::string ToJson() const;
        // The image of a file of the documented form, or nothing with the problem in `error`.
        // Items that are not of the form are left out, each with its reason in `dropped`.
        static std::optional<SerializationWrapper> FromJson(const std::string& text, std::string& error,
                                                            std::vector<std::string>* dropped = nullptr);
    };

    // Per-World state, made (and loaded) by the first operation on that World.
    struct State {
        explicit State(engine::World& world);
        // Hands the pending text to the writer while the store still exists.
        ~State();
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        engine::World& world;
        // Data folder + "/save.json"; empty when the World has no data folder (memory only).
        std::string savePath;
        SaveData saveData;
    };

private:
    static State& Instance(engine::World& world);
    static void SetValue(engine::World& world, const std::string& key, SaveValue value);
    template <class T>
    static T GetValue(engine::World& world, const std::string& key, const T& defaultValue);
    template <class T>
    static T GetInRange(engine::World& world, const std::string& key, T defaultValue, T minValue, T maxValue);
    static void Save(State& state);
    static void Load(State& state);
};

// A file read with some parts left out: its text as it was goes to a copy beside it, and each
// dropped part is logged (after `label` and the path) with where that copy is.
void KeepDroppedParts(engine::Log& log, const std::string& label, const std::string& path, const std::string& text,
                      const std::vector<std::string>& dropped);

}  // namespace game
