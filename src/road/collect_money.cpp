// Income accumulation. Time beyond the second is dropped, so 0.4 s frames step every third.
#include "road/collect_money.hpp"

#include "engine/core/numbers.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The only place that sets isCollecting, so a full accumulator stays stopped until this runs.
void CollectMoney::Collect() {
    currentCollectMoney = 0;
    timer = 0;
    isCollecting = true;
    UpdateMoneyText();
}

void CollectMoney::UpdateMoneyText() {
    if (engine::Text* t = moneyText.get()) t->text = FormatMoney(currentCollectMoney) + "/" + FormatMoney(limitMoney);
}

std::string CollectMoney::FormatMoney(float amount) const {
    const engine::Locale& locale = world().locale();
    // The larger threshold is tested first, because millions would pass the thousands test too:
    // 2500000 gives 2.5M.
    if (amount >= 1000000.0f) return engine::FormatNumber(amount / 1000000.0f, "0.0", locale) + "M";
    if (amount >= 1000.0f) return engine::FormatNumber(amount / 1000.0f, "0.0", locale) + "K";
    return engine::FormatNumber(amount, "0", locale);
}

void CollectMoney::Update() {
    // With a limit of 0 nothing ever accumulates.
    if (!isCollecting || !(currentCollectMoney < limitMoney)) return;
    timer += world().time().deltaTime;
    if (timer < 1.0f) return;
    // A long frame still pays a single step, however many seconds it took.
    timer = 0;
    currentCollectMoney += moneyPerSecond;
    if (currentCollectMoney >= limitMoney) {
        // The last step is cut to the limit: at 30 per second and a limit of 100, the fourth step
        // makes 100, not 120.
        currentCollectMoney = limitMoney;
        isCollecting = false;
    }
    UpdateMoneyText();
}

}  // namespace game
