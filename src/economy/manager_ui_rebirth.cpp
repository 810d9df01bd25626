// The wallet's share of the rebirth: the rebirth panel with the camera rig held still while it
// is open, the shop covers a rebirth opens, and the operations the scene's controls call.
#include "economy/manager_ui.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"

namespace game {

bool ManagerUI::Invoke(std::string_view operation) {
    if (operation == "OpenPanelRebith")
        OpenPanelRebith();
    else if (operation == "ClosePanelRebith")
        ClosePanelRebith();
    else
        return false;
    return true;
}

void ManagerUI::UnblockStore(int num1, int num2, int iDRebith) {
    for (int num : {num1, num2}) {
        engine::GameObject* cover = num >= 0 && num < static_cast<int>(panelBlockSlot.size())
                                        ? panelBlockSlot[static_cast<size_t>(num)].get()
                                        : nullptr;
        if (cover)
            cover->SetActive(false);
        else
            world().log().Warning("ManagerUI: no shop cover " + std::to_string(num));
    }
    numRebith = iDRebith;
    JsonSaveSystem::SetInt(world(), kRebithKey, iDRebith);
}

void ManagerUI::OpenPanelRebith() {
    // The panel takes the touches the rig would otherwise turn the camera by.
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(false);
    if (engine::GameObject* panel = panelRebith.get()) panel->SetActive(true);
    PlayButton();
}

void ManagerUI::ClosePanelRebith() {
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(true);
    if (engine::GameObject* panel = panelRebith.get()) panel->SetActive(false);
    PlayButton();
}

void ManagerUI::PlayButton() {
    engine::AudioSource* s = sound.get();
    if (s && s->enabled()) s->PlayOneShot(clipButton);
}

}  // namespace game
