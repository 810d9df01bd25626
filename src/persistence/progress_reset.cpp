/*
 * Request notes the file names and asks for the active scene again; the deletion itself waits for
 * OnSceneUnload, which runs ResetNow to put the files, the save store and the preference keys into
 * one writer batch.
 */
#include "persistence/progress_reset.hpp"

#include "engine/platform/file_writer.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"
#include "persistence/preference_keys.hpp"

namespace game {

void ProgressReset::Request(std::vector<std::string> alsoDelete) {
    files = std::move(alsoDelete);
    const int scene = world_.activeScene();
    if (!world_.HasScene(scene)) {
        ResetNow();
        return;
    }
    pending_ = true;
    world_.LoadScene(scene);
}

void ProgressReset::OnSceneUnload() {
    if (!pending_) return;
    // Cleared first, so that a later ordinary scene change does not wipe the progress again.
    pending_ = false;
    ResetNow();
}

void ProgressReset::ResetNow() {
    auto& writer = world_.Service<engine::FileWriter>();
    writer.BeginBatch();
    // Without a data folder there are no files to mark, but the store and the keys are still
    // cleared.
    if (!world_.dataDir().empty())
        for (const std::string& name : files) writer.MarkDeleted(world_.dataDir() + "/" + name);
    JsonSaveSystem::DeleteAll(world_);
    auto& prefs = world_.Service<engine::PreferenceStore>();
    for (const char* key : {prefs::kPoint, prefs::kScore, prefs::kEnd1, prefs::kPoint2, prefs::kScore2, prefs::kEnd2})
        prefs.DeleteKey(key);
    writer.EndBatch();
    writer.Flush();
    world_.log().Info("Progress reset");
}

}  // namespace game
