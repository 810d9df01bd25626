// The player's house and its file: "memeObjects.json" written atomically after every change,
// re-seated at start, a damaged file kept aside, and the reset of both save files.
#include <filesystem>

#include "economy/target_point_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"
#include "road/moving_object.hpp"

namespace game {

const std::string& TargetPointManager::MemeFilePath() {
    if (savePath.empty() && !world().dataDir().empty())
        savePath = (std::filesystem::path(world().dataDir()) / kMemeFileName).string();
    return savePath;
}

void TargetPointManager::SaveMemeObjects() {
    MemeObjectDataWrapper wrapper;
    for (const auto& ref : objectsMeme) {
        engine::GameObject* meme = ref.get();
        MovingObject* unit = meme ? meme->GetComponent<MovingObject>() : nullptr;
        if (!unit) continue;
        engine::Vec3 p = meme->transform().position();
        engine::Quat q = meme->transform().rotation();
        wrapper.objects.push_back({unit->nameMeme, {p.x, p.y, p.z}, {q.x, q.y, q.z, q.w}});
    }
    // Without a data folder the base lives in memory only, like the save store.
    if (const std::string& path = MemeFilePath(); !path.empty()) {
        engine::FileResult written = engine::WriteFileAtomic(path, WriteMemeObjects(wrapper));
        if (!written.ok)
            world().log().Error("Meme file " + path + " not written: " + written.message);
    }
    JsonSaveSystem::SetInt(world(), "Rebirth", rebirthStages);
}

void TargetPointManager::LoadMemeObjects() {
    const std::string& path = MemeFilePath();
    if (path.empty() || !engine::FileExists(path)) return;
    engine::FileResult read = engine::ReadFile(path);
    std::string problem = read.message;
    std::optional<MemeObjectDataWrapper> wrapper;
    if (read.ok) wrapper = ReadMemeObjects(read.value, &problem);
    if (!wrapper) {
        MoveMemeFileAside(problem);
        return;
    }
    for (const MemeObjectData& record : wrapper->objects) {
        const engine::Template* found = nullptr;
        for (const engine::Template& tmpl : memeTemplates) {
            if (!tmpl) continue;
            MovingObject* unit = tmpl.Read<MovingObject>(world());
            if (unit && unit->nameMeme == record.prefabName) {
                found = &tmpl;
                break;
            }
        }
        if (!found) continue;
        engine::Transform* slot = GetFreePoint(nullptr);
        if (!slot) continue;
        SeatClone(*found, *slot);
    }
}

void TargetPointManager::MoveMemeFileAside(const std::string& reason) {
    // The player's only copy of the base: move it away so the next write cannot destroy it.
    engine::FileResult kept = engine::KeepAside(savePath);
    world().log().Error("Meme file " + savePath + " is damaged (" + reason + "); " +
                        (kept.ok ? "kept as " + kept.value : kept.message) +
                        ", the base starts empty");
}

void TargetPointManager::DeleteSave() {
    if (const std::string& path = MemeFilePath(); !path.empty() && engine::FileExists(path)) {
        engine::FileResult deleted = engine::DeleteFile(path);
        if (!deleted.ok) world().log().Error(deleted.message);
    }
    JsonSaveSystem::DeleteAll(world());
}

}  // namespace game
