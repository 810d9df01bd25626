// The skins: choosing one (saved when the panel closes), restoring it at start, video locks
// that a completed rewarded video removes for good; and the rivals' names drawn at start.
#include <string>

#include "economy/manager_ui.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "monetisation/ads_manager.hpp"
#include "persistence/json_save_system.hpp"

namespace game {

// An index outside skins changes nothing, so numPerson keeps its last valid value for
// ClosePanelPerson to store. Only the length of skins is tested here: doneImages and skinHair may
// be shorter, and the choice then has no mark or keeps the hair it had.
void ManagerUI::ChangePerson(int num) {
    if (num < 0 || static_cast<size_t>(num) >= skins.size()) {
        world().log().Warning("ManagerUI: no skin " + std::to_string(num) + " of " +
                              std::to_string(skins.size()));
        return;
    }
    ApplySkin(num);
    MarkChosenSkin(num);
    numPerson = num;
    PlaySound(clipChanger);
}

// Does the work of ChangePerson without its sound. When skins is empty the range test is skipped
// and the stored number is kept as it was read.
void ManagerUI::LoadCurrentPerson() {
    numPerson = JsonSaveSystem::GetInt(world(), kPersonCurrentKey, 0);
    // A stored skin this scene does not have falls back to the first rather than leaving the
    // body without a material.
    if (!skins.empty() && (numPerson < 0 || static_cast<size_t>(numPerson) >= skins.size())) {
        world().log().Warning("ManagerUI: stored skin " + std::to_string(numPerson) + " of " +
                              std::to_string(skins.size()) + "; using 0");
        numPerson = 0;
    }
    MarkChosenSkin(numPerson);
    ApplySkin(numPerson);
}

void ManagerUI::ButtonRewardADSPerson(int num) {
    AdsManager* ads = AdsManager::Instance(world());
    if (!ads) {
        world().log().Warning("ManagerUI: no ads manager for the video of skin " +
                              std::to_string(num));
        return;
    }
    // The callback holds a Ref instead of `this` and looks the manager up again when it runs, so a
    // manager that is gone by then ends the callback early.
    engine::Ref<ManagerUI> self(this);
    ads->ShowRewardedVideo([self, num](bool completed) {
        ManagerUI* shop = self.get();
        if (!shop) return;
        engine::Log& log = shop->world().log();
        if (!completed) {
            log.Info("Игрок не досмотрел рекламу - значок остаётся");
            return;
        }
        // Watching removes the lock but does not select the skin. For num 3 the key ends in "3",
        // which is how LoadWatchedPersonAds rebuilds it from the position in videoImages.
        if (engine::GameObject* lock = At(shop->videoImages, num)) lock->SetActive(false);
        JsonSaveSystem::SetInt(shop->world(), kPersonAdWatchedKey + std::to_string(num), 1);
        log.Info("Реклама для персонажа " + std::to_string(num) + " просмотрена, значок скрыт");
    });
}

// Locks are only ever hidden here, so each must start visible in the scene. Any stored value other
// than 1 leaves its lock in place.
void ManagerUI::LoadWatchedPersonAds() {
    for (size_t i = 0; i < videoImages.size(); ++i) {
        const std::string key = kPersonAdWatchedKey + std::to_string(i);
        if (!JsonSaveSystem::HasKey(world(), key) || JsonSaveSystem::GetInt(world(), key, 0) != 1)
            continue;
        if (engine::GameObject* lock = videoImages[i].get()) lock->SetActive(false);
    }
}

void ManagerUI::OpenPanelPerson() {
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(false);
    if (engine::GameObject* panel = panelPerson.get()) panel->SetActive(true);
    PlayButton();
}

// Writes numPerson even if nothing was chosen, which also replaces an out-of-range stored skin
// with the 0 that LoadCurrentPerson fell back to.
void ManagerUI::ClosePanelPerson() {
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(true);
    if (engine::GameObject* panel = panelPerson.get()) panel->SetActive(false);
    JsonSaveSystem::SetInt(world(), kPersonCurrentKey, numPerson);
    PlayButton();
}

// Each label draws on its own, so two rivals can get the same name.
void ManagerUI::AssignRandomBotNames() {
    if (strNamesBot.empty()) {
        world().log().Warning("strNamesBot array is empty!");
        return;
    }
    const int pool = static_cast<int>(strNamesBot.size());
    for (const auto& label : txtNamesBot)
        if (engine::Text* text = label.get())
            text->text = strNamesBot[static_cast<size_t>(world().random().Range(0, pool))];
}

// Body and hair are checked separately: with 5 skins and 4 hair materials, skin 4 changes the body
// and leaves the previous hair.
void ManagerUI::ApplySkin(int num) {
    if (num < 0) return;
    const auto index = static_cast<size_t>(num);
    if (engine::SkinnedMeshRenderer* body = skinDefault.get(); body && index < skins.size())
        body->sharedMaterial = skins[index];
    if (engine::MeshRenderer* hair = skinDefaultHair.get(); hair && index < skinHair.size())
        hair->sharedMaterial = skinHair[index];
}

// All marks are cleared first, so the earlier choice never stays marked beside the new one.
void ManagerUI::MarkChosenSkin(int num) {
    for (const auto& mark : doneImages)
        if (engine::GameObject* object = mark.get()) object->SetActive(false);
    if (engine::GameObject* chosen = At(doneImages, num)) chosen->SetActive(true);
}

}  // namespace game
