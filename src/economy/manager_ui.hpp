// The scene's money and shop panel. This header holds the one class; its source is split by
// concern: the wallet (balance, multiplier, money text) in manager_ui_wallet.cpp; the rebirth
// panel, the shop covers it opens and the scene's bindings in manager_ui_rebirth.cpp.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class GameObject;
class OrbitRig;
class Text;
}  // namespace engine

namespace game {

class ManagerUI : public engine::Behaviour {
public:
    static constexpr const char* kMoneyKey = "Money";
    static constexpr const char* kMultiKey = "Multi";
    static constexpr const char* kRebithKey = "Rebith";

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
    void UpdateMoneyText();
    // "0.0" of the balance in units, K, M, B or T, with the device's decimal separator.
    std::string FormatMoney(double money) const;

private:
    void SaveMoneyAndPlay();
    void PlayButton();
};

}  // namespace game
