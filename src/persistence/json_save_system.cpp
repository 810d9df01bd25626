// The save store's operations. Every setter writes the whole file before it returns; a file
// that cannot be read as a store is kept aside rather than overwritten.
#include "persistence/json_save_system.hpp"

#include <cmath>
#include <type_traits>

#include "engine/core/numbers.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"

namespace game {

JsonSaveSystem::State::State(engine::World& w) : world(w) {
    // The writer first: it finishes a save that a crash cut short before anything is read.
    w.Service<engine::FileWriter>();
    if (w.dataDir().empty())
        w.log().Warning("No data folder: the save store keeps its values in memory only");
    else
        savePath = w.dataDir() + "/save.json";
    // savePath must be settled before this call: Load takes its path from it, and an empty path
    // leaves the store empty without touching the disk.
    Load(*this);
}

// The lambda that Save gives to MarkDirty holds a reference to this State, so the writer has to
// run it before saveData is destroyed. The lookup may find no writer, and then there is nothing to
// hand over.
JsonSaveSystem::State::~State() {
    if (engine::FileWriter* writer = world.FindService<engine::FileWriter>()) writer->Collect();
}

JsonSaveSystem::State& JsonSaveSystem::Instance(engine::World& world) { return world.Service<State>(); }

// The parameter's C++ type picks the alternative of SaveValue, and that is the type the key holds
// from then on. After SetInt with 3, GetFloat on the same key with default 1.5 returns 1.5, not 3.
void JsonSaveSystem::SetInt(engine::World& world, const std::string& key, int value) { SetValue(world, key, value); }
void JsonSaveSystem::SetFloat(engine::World& world, const std::string& key, float value) {
    SetValue(world, key, value);
}
void JsonSaveSystem::SetDouble(engine::World& world, const std::string& key, double value) {
    SetValue(world, key, value);
}
void JsonSaveSystem::SetBool(engine::World& world, const std::string& key, bool value) {
    SetValue(world, key, value);
}
void JsonSaveSystem::SetString(engine::World& world, const std::string& key, const std::string& value) {
    SetValue(world, key, value);
}

// GetValue deduces its type from the default, so each getter asks for exactly the alternative that
// its matching setter stores.
int JsonSaveSystem::GetInt(engine::World& world, const std::string& key, int defaultValue) {
    return GetValue(world, key, defaultValue);
}
float JsonSaveSystem::GetFloat(engine::World& world, const std::string& key, float defaultValue) {
    return GetValue(world, key, defaultValue);
}
double JsonSaveSystem::GetDouble(engine::World& world, const std::string& key, double defaultValue) {
    return GetValue(world, key, defaultValue);
}
bool JsonSaveSystem::GetBool(engine::World& world, const std::string& key, bool defaultValue) {
    return GetValue(world, key, defaultValue);
}
std::string JsonSaveSystem::GetString(engine::World& world, const std::string& key, const std::string& defaultValue) {
    return GetValue(world, key, defaultValue);
}

int JsonSaveSystem::GetIntInRange(engine::World& world, const std::string& key, int defaultValue, int minValue,
                                  int maxValue) {
    return GetInRange(world, key, defaultValue, minValue, maxValue);
}
float JsonSaveSystem::GetFloatInRange(engine::World& world, const std::string& key, float defaultValue,
                                      float minValue, float maxValue) {
    return GetInRange(world, key, defaultValue, minValue, maxValue);
}
double JsonSaveSystem::GetDoubleInRange(engine::World& world, const std::string& key, double defaultValue,
                                        double minValue, double maxValue) {
    return GetInRange(world, key, defaultValue, minValue, maxValue);
}

// Expects minValue <= maxValue. With a range of 0 to 10, a stored 7 comes back as it is, 14 gives
// 10 and -3 gives 0. A missing key, or one of another type, sends the default through the same
// checks, so a default outside the range is clamped and logged too. The store itself is not
// changed: the same value is logged again at the next call.
template <class T>
T JsonSaveSystem::GetInRange(engine::World& world, const std::string& key, T defaultValue, T minValue, T maxValue) {
    const T stored = GetValue(world, key, defaultValue);
    auto text = [](T v) {
        if constexpr (std::is_same_v<T, int>) return engine::FormatInt(v);
        else return engine::FormatGeneral(v);
    };
    if constexpr (!std::is_same_v<T, int>) {
        // This has to come before the range test. NaN fails every comparison, so it would fall
        // through to the clamp and come out as maxValue; an infinity would turn into one of the
        // bounds as if it had been a real number.
        if (!std::isfinite(stored)) {
            world.log().Warning("Save value \"" + key + "\" is not a finite number; using " + text(defaultValue));
            return defaultValue;
        }
    }
    if (stored >= minValue && stored <= maxValue) return stored;
    // Only values outside the range get here, so a single comparison tells which bound was passed.
    const T clamped = stored < minValue ? minValue : maxValue;
    world.log().Warning("Save value \"" + key + "\" = " + text(stored) + " is outside " + text(minValue) + " to " +
                        text(maxValue) + "; using " + text(clamped));
    return clamped;
}

// True whatever type the key holds, so a typed getter can still return its default for a key that
// is present.
bool JsonSaveSystem::HasKey(engine::World& world, const std::string& key) {
    return Instance(world).saveData.Contains(key);
}

void JsonSaveSystem::DeleteKey(engine::World& world, const std::string& key) {
    State& state = Instance(world);
    if (state.saveData.Remove(key)) Save(state);
}

// Only the contents of saveData are replaced, never the State object, because a lambda already
// given to the writer may still refer to it. A later setter marks the same path dirty again and so
// brings the file back.
void JsonSaveSystem::DeleteAll(engine::World& world) {
    State& state = Instance(world);
    if (!state.savePath.empty()) world.Service<engine::FileWriter>().MarkDeleted(state.savePath);
    state.saveData = SaveData();
}

// Marks the file dirty even if no value has changed; the text is still made only when the writer
// collects.
void JsonSaveSystem::SaveNow(engine::World& world) { Save(Instance(world)); }

// Every accepted value marks the file dirty, even one equal to what the key already holds. A
// refused value changes nothing: neither the key nor the file is touched.
void JsonSaveSystem::SetValue(engine::World& world, const std::string& key, SaveValue value) {
    State& state = Instance(world);
    // The reader refuses "inf" and "nan", so storing one would lose the key at the next start:
    // the last finite value stays instead.
    const bool finite = std::visit(
        [](const auto& v) {
            // The test must be made at compile time: std::isfinite does not accept a std::string,
            // so a plain if would not compile for that alternative.
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) return std::isfinite(v);
            else return true;
        },
        value);
    if (!finite) {
        world.log().Error("Save value \"" + key + "\" not stored: it is not a finite number");
        return;
    }
    state.saveData.Set(key, std::move(value));
    Save(state);
}

// Two lookups can fail, and both give the default: the key may be missing, or it may hold another
// alternative of the variant. The result is a copy because the pointer from Find leads into the
// store's vector, which a later Set may reallocate.
template <class T>
T JsonSaveSystem::GetValue(engine::World& world, const std::string& key, const T& defaultValue) {
    const SaveValue* stored = Instance(world).saveData.Find(key);
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    return typed ? *typed : defaultValue;
}

// The lambda reads saveData when it runs, not when it is queued. Setting a key to 1, 2 and then 3
// before the next collection therefore writes only the 3.
void JsonSaveSystem::Save(State& state) {
    if (state.savePath.empty()) return;
    // The text is made when the writer collects, so many changes in a frame cost one. On
    // failure the old file stays whole and the values stay in memory for the next write.
    state.world.Service<engine::FileWriter>().MarkDirty(
        state.savePath, [&state]() -> std::optional<std::string> { return SerializationWrapper(state.saveData).ToJson(); });
}

void JsonSaveSystem::Load(State& state) {
    state.saveData = SaveData();
    // A missing file is the normal first start, so it gives an empty store without a log line.
    if (state.savePath.empty() || !engine::PathExists(state.savePath)) return;
    engine::FileResult read = engine::ReadFile(state.savePath);
    std::string problem;
    std::vector<std::string> dropped;
    std::optional<SerializationWrapper> wrapper;
    // Either branch leaves the reason in problem when there is no wrapper, so an unreadable file
    // and a malformed one share the handling at the end.
    if (read.ok) wrapper = SerializationWrapper::FromJson(read.value, problem, &dropped);
    else problem = read.message;
    if (wrapper) {
        // The copy is made from the text already in memory, before any later save can replace the
        // file with one that lacks the dropped items.
        KeepDroppedParts(state.world.log(), "Save file", state.savePath, read.value, dropped);
        state.saveData = wrapper->ToDictionary(state.world.log());
        return;
    }
    // The player's only copy: move it out of the way so the next write cannot destroy it.
    engine::FileResult kept = engine::KeepAside(state.savePath);
    state.world.log().Error("Save file " + state.savePath + " is damaged (" + problem + "); " +
                            (kept.ok ? "kept as " + kept.value : kept.message) + ", starting with an empty store");
}

// One copy serves all the dropped parts, and each gets its own log line naming it. If the copy
// fails, the lines are still logged, with the failure message in place of the copy's location.
void KeepDroppedParts(engine::Log& log, const std::string& label, const std::string& path, const std::string& text,
                      const std::vector<std::string>& dropped) {
    if (dropped.empty()) return;
    engine::FileResult kept = engine::KeepCopy(path, text);
    const std::string where = kept.ok ? "kept in " + kept.value : kept.message;
    for (const std::string& why : dropped) log.Error(label + " " + path + ": " + why + "; dropped (" + where + ")");
}

}  // namespace game
