// A seated meme's income accumulator: one step of `moneyPerSecond` per full second of frame
// time, up to `limitMoney`, then full until the collecting volume empties it.
#pragma once
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Text;
}

namespace game {

class CollectMoney : public engine::Behaviour {
public:
    float currentCollectMoney = 0;
    float moneyPerSecond = 0;
    float limitMoney = 0;
    // May be absent; shows "amount/limit".
    engine::Ref<engine::Text> moneyText;
    bool isCollecting = false;
    float timer = 0;

    // Restarts accumulation from 0.
    void Collect();
    void UpdateMoneyText();
    // "0" below a thousand, then "0.0" of thousands (K) or millions (M).
    std::string FormatMoney(float amount) const;

    void Update() override;
};

}  // namespace game
