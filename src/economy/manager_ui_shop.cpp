// The shop: buying items, restoring the bought ones and the places rebirths opened, equipping
// an item into the character's hand and the toggle that hides or shows it.
#include <algorithm>
#include <string>

#include "economy/button_equip.hpp"
#include "economy/hand_items.hpp"
#include "economy/manager_ui.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"

namespace game {

void ManagerUI::ButtonBuy(float summBuy, int buttonId, const std::string& nameID) {
    if (currentMoney < static_cast<double>(summBuy)) return;
    BuyMoneyMinus(summBuy);
    if (engine::GameObject* control = At(bntDeactivate, buttonId))
        control->SetActive(false);
    else
        world().log().Warning("ManagerUI: no buy control " + std::to_string(buttonId) + " for " +
                              nameID);
    JsonSaveSystem::SetInt(world(), nameID, buttonId);
    // On top of the spend's own: the purchase is heard twice at once.
    PlaySound(clipBuy);
}

void ManagerUI::LoadItem() {
    for (const char* key : kShopItemKeys) {
        if (!JsonSaveSystem::HasKey(world(), key)) continue;
        // Out-of-range values (another scene's controls) are skipped.
        if (engine::GameObject* control =
                At(bntDeactivate, JsonSaveSystem::GetInt(world(), key, 0)))
            control->SetActive(false);
    }
}

void ManagerUI::Load() {
    numRebith = JsonSaveSystem::GetIntInRange(world(), kRebithKey, 0, 0, kShopRebirths);
    // Widened: twice a huge stored value must not wrap round to a small one.
    const long long opened =
        std::min<long long>(2LL * numRebith, static_cast<long long>(panelBlockSlot.size()));
    for (long long i = 0; i < opened; ++i)
        if (engine::GameObject* cover = panelBlockSlot[static_cast<size_t>(i)].get())
            cover->SetActive(false);
}

void ManagerUI::ButtonEquip(int numItem, int isTypeItem, game::ButtonEquip* btn) {
    if (game::ButtonEquip* previous = buttonEquip.get()) previous->isItem = false;
    buttonEquip = btn;
    numSword = numItem;
    if (engine::GameObject* toggle = btnChangerSword.get()) toggle->SetActive(true);
    // Shown, whatever `isSword` still says after an earlier hide.
    if (engine::Image* image = colorImage.get()) image->color = kShownColor;
    SetEquipLabels();
    if (HandItems* player = Player.get()) player->SetHandSword(numItem, isTypeItem);
    if (engine::Text* label = At(txtBtn, numItem)) label->text = kTakenText;
    JsonSaveSystem::SetInt(world(), kEquippedKey, numItem);
    // Putting the saved item back in hand at start is no player's action: no sound.
    if (!restoringEquip_) PlaySound(clipChanger);
}

void ManagerUI::ButtonDrop() {
    if (engine::GameObject* toggle = btnChangerSword.get()) toggle->SetActive(false);
    SetEquipLabels();
    // The item leaves the hand too: an unequipped bat must not go on hitting.
    if (HandItems* player = Player.get(); player && buttonEquip)
        player->ClearHandSword(numSword);
    buttonEquip = nullptr;
    numSword = 0;
    isSword = false;
    JsonSaveSystem::DeleteKey(world(), kEquippedKey);
    PlaySound(clipChanger);
}

void ManagerUI::LoadEquipped() {
    if (!JsonSaveSystem::HasKey(world(), kEquippedKey)) return;
    const int item = JsonSaveSystem::GetInt(world(), kEquippedKey, -1);
    // Equip buttons sit in the shop panel, hidden at start, so inactive ones count.
    for (const auto& object : world().objects()) {
        if (object->destroyed()) continue;
        auto* button = object->GetComponent<game::ButtonEquip>();
        if (!button || button->numItem != item || button->managerUI.get() != this) continue;
        restoringEquip_ = true;
        button->GetItem();
        restoringEquip_ = false;
        return;
    }
    world().log().Warning("ManagerUI: no equip button for the saved item " + std::to_string(item));
    JsonSaveSystem::DeleteKey(world(), kEquippedKey);
}

void ManagerUI::ButtonChangeSword() {
    if (numSword == 0) return;
    const bool wasHidden = isSword;
    isSword = !isSword;
    HandItems* player = Player.get();
    engine::Image* image = colorImage.get();
    if (wasHidden) {
        if (player) player->TakeHandSword(numSword);
        if (image) image->color = kShownColor;
    } else {
        if (player) player->ClearHandSword(numSword);
        if (image) image->color = kHiddenColor;
    }
}

void ManagerUI::OpenPanelItems() {
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(false);
    if (engine::GameObject* panel = panelItems.get()) panel->SetActive(true);
    PlayButton();
}

void ManagerUI::ClosePanelItems() {
    if (engine::OrbitRig* rig = camV.get()) rig->SetEnabled(true);
    if (engine::GameObject* panel = panelItems.get()) panel->SetActive(false);
    PlayButton();
}

void ManagerUI::SetEquipLabels() {
    for (const auto& label : txtBtn)
        if (engine::Text* text = label.get()) text->text = kEquipText;
}

void ManagerUI::PlaySound(const engine::AudioClipPtr& clip) {
    engine::AudioSource* s = sound.get();
    if (s && s->enabled()) s->PlayOneShot(clip);
}

}  // namespace game
