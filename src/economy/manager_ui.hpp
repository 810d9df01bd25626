// The scene's money and shop panel. This header holds the one class; its source is split by
// concern: the wallet (balance, multiplier, money text) in manager_ui_wallet.cpp.
#pragma once
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class ManagerUI : public engine::Behaviour {
public:
    static constexpr const char* kMoneyKey = "Money";
    static constexpr const char* kMultiKey = "Multi";

    // Wallet.
    double currentMoney = 0;
    float multiMoneyX = 1;
    engine::Ref<engine::Text> textMoney;
    // Plays the wallet's and the shop's sounds, only while it is enabled.
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clipBuy;

    void Start() override;

    // Spend; callers check first that the balance covers the price.
    void BuyMoneyMinus(double numMoney);
    // Income: `numMoney` times the multiplier.
    void BuyMoneyPlus(double numMoney);
    // The rebirth reward: pays the cost, adds the gift at the old multiplier, sets the new one.
    void RebithAddGift(double numMoneyMinus, double numMoney, float multi);
    void UpdateMoneyText();
    // "0.0" of the balance in units, K, M, B or T, with the device's decimal separator.
    std::string FormatMoney(double money) const;

private:
    void SaveMoneyAndPlay();
};

}  // namespace game
