// The save store's operations. Every setter writes the whole file before it returns; a file
// that cannot be read as a store is kept aside rather than overwritten.
#include "persistence/json_save_system.hpp"

#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"

namespace game {

JsonSaveSystem::State::State(engine::World& w) : world(w) {
    if (w.dataDir().empty())
        w.log().Warning("No data folder: the save store keeps its values in memory only");
    else
        savePath = w.dataDir() + "/save.json";
    Load(*this);
}

JsonSaveSystem::State& JsonSaveSystem::Instance(engine::World& world) { return world.Service<State>(); }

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

bool JsonSaveSystem::HasKey(engine::World& world, const std::string& key) {
    return Instance(world).saveData.Contains(key);
}

void JsonSaveSystem::DeleteKey(engine::World& world, const std::string& key) {
    State& state = Instance(world);
    if (state.saveData.Remove(key)) Save(state);
}

void JsonSaveSystem::DeleteAll(engine::World& world) {
    State& state = Instance(world);
    if (!state.savePath.empty() && engine::FileExists(state.savePath)) {
        engine::FileResult deleted = engine::DeleteFile(state.savePath);
        if (!deleted.ok) world.log().Error(deleted.message);
    }
    state.saveData = SaveData();
}

void JsonSaveSystem::SaveNow(engine::World& world) { Save(Instance(world)); }

void JsonSaveSystem::SetValue(engine::World& world, const std::string& key, SaveValue value) {
    State& state = Instance(world);
    state.saveData.Set(key, std::move(value));
    Save(state);
}

template <class T>
T JsonSaveSystem::GetValue(engine::World& world, const std::string& key, const T& defaultValue) {
    const SaveValue* stored = Instance(world).saveData.Find(key);
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    return typed ? *typed : defaultValue;
}

void JsonSaveSystem::Save(State& state) {
    if (state.savePath.empty()) return;
    // On failure the old file stays whole and the values stay in memory for the next write.
    engine::FileResult written = engine::WriteFileAtomic(state.savePath, SerializationWrapper(state.saveData).ToJson());
    if (!written.ok) state.world.log().Error("Save file " + state.savePath + " not written: " + written.message);
}

void JsonSaveSystem::Load(State& state) {
    state.saveData = SaveData();
    if (state.savePath.empty() || !engine::FileExists(state.savePath)) return;
    engine::FileResult read = engine::ReadFile(state.savePath);
    std::string problem;
    std::optional<SerializationWrapper> wrapper;
    if (read.ok) wrapper = SerializationWrapper::FromJson(read.value, problem);
    else problem = read.message;
    if (wrapper) {
        state.saveData = wrapper->ToDictionary(state.world);
        return;
    }
    // The player's only copy: move it out of the way so the next write cannot destroy it.
    engine::FileResult kept = engine::KeepAside(state.savePath);
    state.world.log().Error("Save file " + state.savePath + " is damaged (" + problem + "); " +
                            (kept.ok ? "kept as " + kept.value : kept.message) + ", starting with an empty store");
}

}  // namespace game
