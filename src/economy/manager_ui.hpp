// The scene's money and shop panel. This header holds the one class; its source is split by
// concern: the wallet (balance, multiplier, money text) in manager_ui_wallet.cpp; the rebirth
// panel, the shop covers it opens and the scene's bindings in manager_ui_rebirth.cpp; buying,
// restoring and equipping shop items in manager_ui_shop.cpp; the skins, their video locks and
// the rivals' names in manager_ui_skins.cpp.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class MeshRenderer;
class OrbitRig;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace game {

class ButtonEquip;
class HandItems;

class ManagerUI : public engine::Behaviour {
public:
    static constexpr const char* kMoneyKey = "Money";
    static constexpr const char* kMultiKey = "Multi";
    static constexpr const char* kRebithKey = "Rebith";
    // The multipliers the game can grant: none before the first rebirth, the last one's after.
    static constexpr float kLowestMulti = 1;
    static constexpr float kHighestMulti = 8.5f;
    // Rebirths that open shop places.
    static constexpr int kShopRebirths = 11;

    // Wallet.
    double currentMoney = 0;
    float multiMoneyX = 1;
    engine::Ref<engine::Text> textMoney;
    // Plays the wallet's and the shop's sounds, only while it is enabled.
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clipBuy;

    // Rebirth.
    // The last value written to "Rebith": rebirths rewarded in the shop.
    int numRebith = 0;
    // Covers over the shop's places, two per rebirth.
    std::vector<engine::Ref<engine::GameObject>> panelBlockSlot;
    engine::Ref<engine::GameObject> panelRebith;
    // The camera rig following the player; off while the rebirth panel is open.
    engine::Ref<engine::OrbitRig> camV;
    engine::AudioClipPtr clipButton;

    // Shop. The item keys in the order bought items are restored; each key's number is the
    // item's place in the list.
    static constexpr std::array<const char*, 22> kShopItemKeys = {
        "Baseball0", "Slap1",  "Baseball2", "Slap3",  "Baseball4", "Slap5",   "Baseball6", "Slap7",
        "Coil8",     "Slap9",  "Coil10",    "Slap11", "Coil12",    "Slap13",  "Glove14",   "Slap15",
        "Brush16",   "Slap17", "Plunger18", "Clown19", "Tor20",    "Slipper21"};
    static constexpr const char* kEquipText = "equip";
    // The number of the item in hand; absent while the hand is empty.
    static constexpr const char* kEquippedKey = "Equipped";
    static constexpr const char* kTakenText = "taken";
    static constexpr engine::Color kShownColor{0, 1, 0, 1};
    static constexpr engine::Color kHiddenColor{1, 0, 0, 1};
    // Receives the hand operations.
    engine::Ref<HandItems> Player;
    engine::Ref<engine::GameObject> panelItems;
    // Per buy control (a buy button's `idButton`): hidden once its item is bought.
    std::vector<engine::Ref<engine::GameObject>> bntDeactivate;
    // Per item number, its equip button's label: "equip" or "taken".
    std::vector<engine::Ref<engine::Text>> txtBtn;
    // Hides or shows the equipped item; visible while an item is equipped.
    engine::Ref<engine::GameObject> btnChangerSword;
    // The toggle's image: green while the item is shown, red while hidden.
    engine::Ref<engine::Image> colorImage;
    // True once the toggle has hidden the item.
    bool isSword = false;
    int numSword = 0;
    // The equip button of the last equipped item.
    engine::Ref<game::ButtonEquip> buttonEquip;
    // Equipping and skin changes.
    engine::AudioClipPtr clipChanger;

    // Skins.
    static constexpr const char* kPersonCurrentKey = "PersonCurrent";
    // Followed by the skin's index.
    static constexpr const char* kPersonAdWatchedKey = "PersonAdWatched_";
    engine::Ref<engine::GameObject> panelPerson;
    // The chosen skin; saved when the skins panel closes.
    int numPerson = 0;
    engine::Ref<engine::SkinnedMeshRenderer> skinDefault;
    engine::Ref<engine::MeshRenderer> skinDefaultHair;
    // Per skin, the body and the hair material.
    std::vector<engine::MaterialRef> skins;
    std::vector<engine::MaterialRef> skinHair;
    // Per skin, the mark of the chosen one.
    std::vector<engine::Ref<engine::GameObject>> doneImages;
    // Per skin, its video lock; empty or hidden for skins without one.
    std::vector<engine::Ref<engine::GameObject>> videoImages;
    // Rivals' names, drawn at start.
    std::vector<std::string> strNamesBot;
    std::vector<engine::Ref<engine::Text>> txtNamesBot;

    void Start() override;
    bool Invoke(std::string_view operation) override;

    // Spend; callers check first that the balance covers the price.
    void BuyMoneyMinus(double numMoney);
    // Income: `numMoney` times the multiplier.
    void BuyMoneyPlus(double numMoney);
    // The rebirth reward: pays the cost, adds the gift at the old multiplier, sets the new one.
    void RebithAddGift(double numMoneyMinus, double numMoney, float multi);
    // Hides covers `num1` and `num2` and stores `iDRebith` under "Rebith".
    void UnblockStore(int num1, int num2, int iDRebith);
    void OpenPanelRebith();
    void ClosePanelRebith();

    // Shop. Buys only when the balance covers `summBuy`; stores `buttonId` under `nameID`.
    void ButtonBuy(float summBuy, int buttonId, const std::string& nameID);
    // Hides the buy controls of the items bought in earlier runs.
    void LoadItem();
    // Opens two places per rebirth rewarded ("Rebith").
    void Load();
    void ButtonEquip(int numItem, int isTypeItem, game::ButtonEquip* btn);
    // Labels, toggle and the character's hand.
    void ButtonDrop();
    // Puts the item equipped in an earlier run back in hand, with its label.
    void LoadEquipped();
    // Hides or shows the equipped item; nothing while item 0 is the equipped one.
    void ButtonChangeSword();
    void OpenPanelItems();
    void ClosePanelItems();

    // Skins. The choice is saved only when the skins panel closes.
    void ChangePerson(int num);
    void LoadCurrentPerson();
    // A completed rewarded video removes skin `num`'s lock for good.
    void ButtonRewardADSPerson(int num);
    void LoadWatchedPersonAds();
    void OpenPanelPerson();
    void ClosePanelPerson();
    void AssignRandomBotNames();

    void UpdateMoneyText();
    // "0.0" of the balance in units, K, M, B or T, with the device's decimal separator.
    std::string FormatMoney(double money) const;

private:
    bool restoringEquip_ = false;
    void SaveMoneyAndPlay();
    void PlayButton();
    // Plays `clip` on the wallet's source while that source is enabled.
    void PlaySound(const engine::AudioClipPtr& clip);
    void SetEquipLabels();
    // Body and hair of skin `num`, each where the scene supplies it.
    void ApplySkin(int num);
    void MarkChosenSkin(int num);
    // Entry `index` of a configured list; null when out of range or gone.
    template <class T>
    static T* At(const std::vector<engine::Ref<T>>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<size_t>(index)].get();
    }
};

}  // namespace game
