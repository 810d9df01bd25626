// The wallet: the balance and income multiplier, loaded at start and saved on every change.
#include "economy/manager_ui.hpp"

#include <limits>

#include "engine/audio/audio_source.hpp"
#include "engine/core/numbers.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"

namespace game {

void ManagerUI::Start() {
    // A negative balance or a multiplier that takes money away is no state the game can reach.
    currentMoney = JsonSaveSystem::GetDoubleInRange(world(), kMoneyKey, 100, 0, std::numeric_limits<double>::max());
    multiMoneyX = JsonSaveSystem::GetFloatInRange(world(), kMultiKey, 1, kLowestMulti, kHighestMulti);
    LoadCurrentPerson();
    Load();
    LoadItem();
    LoadEquipped();
    UpdateMoneyText();
    AssignRandomBotNames();
    LoadWatchedPersonAds();
}

void ManagerUI::BuyMoneyMinus(double numMoney) {
    currentMoney = currentMoney - numMoney;
    SaveMoneyAndPlay();
}

void ManagerUI::BuyMoneyPlus(double numMoney) {
    currentMoney = currentMoney + static_cast<double>(multiMoneyX) * numMoney;
    SaveMoneyAndPlay();
}

void ManagerUI::RebithAddGift(double numMoneyMinus, double numMoney, float multi) {
    const float old = multiMoneyX;
    multiMoneyX = multi;
    currentMoney = currentMoney - numMoneyMinus + static_cast<double>(old) * numMoney;
    JsonSaveSystem::SetDouble(world(), kMoneyKey, currentMoney);
    JsonSaveSystem::SetFloat(world(), kMultiKey, multiMoneyX);
    UpdateMoneyText();
}

void ManagerUI::UpdateMoneyText() {
    if (engine::Text* t = textMoney.get()) {
        // Not "$" + text: optimised GCC 12 warns falsely (-Wrestrict) on a short literal copy.
        std::string shown = FormatMoney(currentMoney);
        shown.insert(shown.begin(), '$');
        t->text = std::move(shown);
    }
}

std::string ManagerUI::FormatMoney(double money) const {
    const engine::Locale& locale = world().locale();
    auto scaled = [&](double unit, const char* suffix) {
        return engine::FormatNumber(money / unit, "0.0", locale) + suffix;
    };
    if (money < 1000) return engine::FormatNumber(money, "0.0", locale);
    if (money < 1000000) return scaled(1000, "K");
    if (money < 1000000000) return scaled(1000000, "M");
    if (money < 1000000000000) return scaled(1000000000, "B");
    return scaled(1000000000000, "T");
}

void ManagerUI::SaveMoneyAndPlay() {
    JsonSaveSystem::SetDouble(world(), kMoneyKey, currentMoney);
    UpdateMoneyText();
    engine::AudioSource* s = sound.get();
    if (s && s->enabled()) s->PlayOneShot(clipBuy);
}

}  // namespace game
