// The player's house and its file: "memeObjects.json" written atomically after every change,
// re-seated at start with one write at most, damaged parts kept aside, and the reset.
#include <filesystem>

#include "economy/target_point_manager.hpp"
#include "engine/platform/file_writer.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"
#include "persistence/progress_reset.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"

namespace game {

const std::string& TargetPointManager::MemeFilePath() {
    if (savePath.empty() && !world().dataDir().empty())
        savePath = (std::filesystem::path(world().dataDir()) / kMemeFileName).string();
    return savePath;
}

void TargetPointManager::SaveMemeObjects() {
    // Without a data folder the base lives in memory only, like the save store.
    if (const std::string& path = MemeFilePath(); !path.empty()) {
        engine::Ref<TargetPointManager> self(this);
        world().Service<engine::FileWriter>().MarkDirty(path, [self]() -> std::optional<std::string> {
            if (TargetPointManager* base = self.get()) return base->MemeFileText();
            return std::nullopt;
        });
    }
    JsonSaveSystem::SetInt(world(), "Rebirth", rebirthStages);
}

void TargetPointManager::OnDestroy() {
    // The base's text can only be made while it exists.
    if (isPlayerHouse())
        if (engine::FileWriter* writer = world().FindService<engine::FileWriter>()) writer->Collect();
}

std::string TargetPointManager::MemeFileText() {
    MemeObjectDataWrapper wrapper;
    for (const auto& ref : objectsMeme) {
        engine::GameObject* meme = ref.get();
        MovingObject* unit = meme ? meme->GetComponent<MovingObject>() : nullptr;
        if (!unit) continue;
        engine::Vec3 p = meme->transform().position();
        engine::Quat q = meme->transform().rotation();
        MemeObjectData record{unit->nameMeme, {p.x, p.y, p.z}, {q.x, q.y, q.z, q.w}};
        record.slot = SlotIndexOf(unit->pointHouse.get());
        if (CollectMoney* income = unit->collectMoney.get()) record.collectMoney = income->currentCollectMoney;
        wrapper.objects.push_back(std::move(record));
    }
    wrapper.savedAt = world().Service<engine::WallClock>().Now();
    lastSavedIncome_ = IncomeHeld();
    return WriteMemeObjects(wrapper);
}

void TargetPointManager::LoadMemeObjects() {
    const std::string& path = MemeFilePath();
    if (path.empty() || !engine::PathExists(path)) return;
    engine::FileResult read = engine::ReadFile(path);
    std::string problem = read.message;
    std::vector<std::string> dropped;
    std::optional<MemeObjectDataWrapper> wrapper;
    if (read.ok) wrapper = ReadMemeObjects(read.value, &problem, &dropped);
    if (!wrapper) {
        MoveMemeFileAside(problem);
        return;
    }
    // Seating writes nothing: a kill half-way through must find the whole file still there.
    restoring_ = true;
    // Memes that know their slot first, so that none of them finds it taken.
    std::vector<const MemeObjectData*> order;
    for (const MemeObjectData& record : wrapper->objects)
        if (record.slot) order.push_back(&record);
    for (const MemeObjectData& record : wrapper->objects)
        if (!record.slot) order.push_back(&record);
    double away = 0;
    for (const MemeObjectData* record : order) {
        const engine::Template* found = nullptr;
        for (const engine::Template& tmpl : memeTemplates) {
            if (!tmpl) continue;
            MovingObject* unit = tmpl.Read<MovingObject>(world());
            if (unit && unit->nameMeme == record->prefabName) {
                found = &tmpl;
                break;
            }
        }
        if (!found) {
            dropped.push_back("no meme template \"" + record->prefabName + "\"");
            continue;
        }
        engine::Transform* slot = SavedSlot(*record);
        if (!slot) slot = GetFreePoint(nullptr);
        if (!slot) {
            dropped.push_back("no free slot for \"" + record->prefabName + "\"");
            continue;
        }
        if (MovingObject* unit = SeatClone(*found, *slot)) away += RestoreIncome(*unit, *record, wrapper->savedAt);
    }
    restoring_ = false;
    if (away > 0) WelcomeBack(away);
    world().log().Info("Player base: " + std::to_string(objectsMeme.size()) + " of " +
                       std::to_string(wrapper->objects.size() + dropped.size()) + " saved memes restored");
    if (dropped.empty()) return;
    // What the restore left out stays in a copy of the file as it was.
    KeepDroppedParts(world().log(), "Meme file", path, read.value, dropped);
    SaveMemeObjects();
}

void TargetPointManager::MoveMemeFileAside(const std::string& reason) {
    // The player's only copy of the base: move it away so the next write cannot destroy it.
    engine::FileResult kept = engine::KeepAside(savePath);
    world().log().Error("Meme file " + savePath + " is damaged (" + reason + "); " +
                        (kept.ok ? "kept as " + kept.value : kept.message) +
                        ", the base starts empty");
}

void TargetPointManager::DeleteSave() {
    // One stray tap must not wipe the player's progress: the reset waits for a yes.
    if (engine::GameObject* dialog = panelConfirmReset.get()) {
        dialog->SetActive(true);
        return;
    }
    world().log().Warning("TargetPointManager: no reset confirmation in this scene; resetting at once");
    ConfirmReset();
}

void TargetPointManager::ConfirmReset() {
    if (engine::GameObject* dialog = panelConfirmReset.get()) dialog->SetActive(false);
    world().Service<ProgressReset>().Request({kMemeFileName});
}

void TargetPointManager::CancelReset() {
    if (engine::GameObject* dialog = panelConfirmReset.get()) dialog->SetActive(false);
}

}  // namespace game
