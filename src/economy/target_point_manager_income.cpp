// The player's base keeps its memes' uncollected income across restarts, each meme on its own
// slot, and adds what the counters would have earned while the game was closed.
#include <cmath>

#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/core/numbers.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"

namespace game {

// The index is what MemeFileText stores as a record's slot and SavedSlot turns back into a
// transform, so the order of allPoints is part of the save format. No slot, or one that isn't
// listed, gives none; such a record is seated after those that know their place.
std::optional<int> TargetPointManager::SlotIndexOf(const engine::Transform* slot) const {
    if (!slot) return std::nullopt;
    for (size_t i = 0; i < allPoints.size(); ++i)
        if (allPoints[i].get() == slot) return static_cast<int>(i);
    return std::nullopt;
}

engine::Transform* TargetPointManager::SavedSlot(const MemeObjectData& record) {
    // The index comes from the file, so it is checked at both ends before use: with 8 slots, -1
    // and 8 are both refused. On null, LoadMemeObjects falls back to GetFreePoint.
    if (!record.slot || *record.slot < 0 || static_cast<size_t>(*record.slot) >= allPoints.size()) return nullptr;
    engine::Transform* slot = allPoints[static_cast<size_t>(*record.slot)].get();
    if (!IsActiveSlot(slot) || IsOccupied(slot)) return nullptr;
    return slot;
}

double TargetPointManager::RestoreIncome(MovingObject& unit, const MemeObjectData& record,
                                         std::optional<double> savedAt) {
    CollectMoney* income = unit.collectMoney.get();
    if (!income) return 0;
    const float limit = income->limitMoney;
    // A record without income counts as 0, and one above the counter's present limit is cut to it.
    float amount = std::min(record.collectMoney.value_or(0.0f), limit);
    double earned = 0;
    if (savedAt) {
        // A clock set back since the save gives nothing rather than taking anything away.
        const double away = world().Service<engine::WallClock>().Now() - *savedAt;
        if (away > 0 && income->moneyPerSecond > 0 && amount < limit) {
            // Only whole seconds pay. With 10 held, 5 per second and a limit of 100, 7.9 seconds
            // away make 7 steps: 45 held, 35 earned. After 60 seconds the sum of 310 is cut to
            // 100, so 90 is earned.
            const double steps = std::floor(std::min(away, 1e9));
            const float after = static_cast<float>(std::min<double>(limit, amount + steps * income->moneyPerSecond));
            earned = after - amount;
            amount = after;
        }
    }
    income->currentCollectMoney = amount;
    // A counter restored at its limit stays stopped.
    income->isCollecting = amount < limit;
    income->UpdateMoneyText();
    return earned;
}

void TargetPointManager::WelcomeBack(double earned) {
    const float multi = JsonSaveSystem::GetFloatInRange(world(), ManagerUI::kMultiKey, 1, ManagerUI::kLowestMulti,
                                                        ManagerUI::kHighestMulti);
    // Nothing is paid here: the earnings already sit in the counters, before the multiplier. The
    // message shows them multiplied, so 200 earned at 1.5 reads as 300.
    const double worth = earned * static_cast<double>(multi);
    const ManagerUI* wallet = managerUI.get();
    std::string text = "Welcome back: +$" + (wallet ? wallet->FormatMoney(worth)
                                                    : engine::FormatNumber(worth, "0.0", world().locale()));
    world().log().Info(text);
    if (engine::Text* label = txtWelcomeBack.get()) {
        label->text = std::move(text);
        label->gameObject().SetActive(true);
        welcomeLeft_ = kWelcomeSeconds;
    }
}

double TargetPointManager::IncomeHeld() const {
    double held = 0;
    for (const auto& ref : objectsMeme)
        if (engine::GameObject* meme = ref.get())
            if (MovingObject* unit = meme->GetComponent<MovingObject>())
                if (CollectMoney* income = unit->collectMoney.get()) held += income->currentCollectMoney;
    return held;
}

void TargetPointManager::SaveIncomeNowAndThen() {
    if (welcomeLeft_ > 0) {
        // Unscaled time lets the message run out even while game time stands still; the save timer
        // below follows game time.
        welcomeLeft_ -= world().time().unscaledDeltaTime;
        if (welcomeLeft_ <= 0)
            if (engine::Text* label = txtWelcomeBack.get()) label->gameObject().SetActive(false);
    }
    incomeSaveTimer_ += world().time().deltaTime;
    if (incomeSaveTimer_ < kIncomeSaveSeconds) return;
    incomeSaveTimer_ = 0;
    // MemeFileText sets lastSavedIncome_ whenever it makes the text, so an unchanged sum means the
    // file already holds it and no write is asked for.
    if (IncomeHeld() != lastSavedIncome_) SaveMemeObjects();
}

}  // namespace game
