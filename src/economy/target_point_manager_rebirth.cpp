// The rebirth at the player's house: the panel for the current stage, the check of its two
// memes and balance, the rebirth that empties the base and moves up a stage, and its reward.
#include <algorithm>

#include "economy/house_door.hpp"
#include "economy/manager_ui.hpp"
#include "economy/rebirth_tables.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/numbers.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "road/moving_object.hpp"

namespace game {
namespace {

// The stage's entry of a per-stage configuration array; null where the scene gave none.
template <class T>
const T* AtStage(const std::vector<T>& perStage, int stage) {
    // Callers take null as "not configured" and mostly leave what is on screen as it was, so a
    // short array never causes a read past its end.
    if (stage < 0 || stage >= static_cast<int>(perStage.size())) return nullptr;
    return &perStage[static_cast<size_t>(stage)];
}

// Shortest general form with the device's decimal separator: 2.5 reads "2,5" on a comma device.
std::string LocalGeneral(float value, const engine::Locale& locale) {
    std::string text = engine::FormatGeneral(value);
    if (auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, locale.decimalSeparator);
    return text;
}

void SetText(const engine::Ref<engine::Text>& ref, std::string text) {
    if (engine::Text* t = ref.get()) t->text = std::move(text);
}

// A null sprite keeps the current picture.
void SetSprite(const engine::Ref<engine::Image>& ref, const std::string* sprite) {
    engine::Image* image = ref.get();
    if (image && sprite) image->sprite = *sprite;
}

}  // namespace

void TargetPointManager::Update() {
    if (!isPlayerHouse()) return;
    // Runs whether or not the panel is open, since the counters fill and the welcome message times
    // out without it.
    SaveIncomeNowAndThen();
    ManagerUI* wallet = managerUI.get();
    engine::GameObject* panel = wallet ? wallet->panelRebith.get() : nullptr;
    // Memes come and go and money flows while the player reads the panel.
    if (panel && panel->activeInHierarchy()) MemeSearch();
}

// Redraws the panel, refreshes the message, then decides isRebirth, the one condition Rebirth
// tests. The flag is a snapshot: a meme or money gained afterwards counts only at the next call.
void TargetPointManager::MemeSearch() {
    DisplayRebith();
    // A message about what is missing follows what the player does about it.
    if (engine::Text* missing = txtRebirthMissing.get(); missing && missing->gameObject().activeSelf())
        ShowMissing(MissingForRebirth());
    auto required = requiredMemes.find(rebirthStages);
    // The last stage asks for nothing more.
    if (required == requiredMemes.end()) {
        isRebirth = false;
        return;
    }
    // Presence is judged by the names in memesObj, not by the objects seated on the slots.
    auto listed = [&](const std::string& name) {
        return std::find(memesObj.begin(), memesObj.end(), name) != memesObj.end();
    };
    bool a = listed(required->second.first);
    bool b = listed(required->second.second);
    if (engine::GameObject* tick = doneImage1.get()) tick->SetActive(a);
    if (engine::GameObject* tick = doneImage2.get()) tick->SetActive(b);

    const double* req = AtStage(reqCash, rebirthStages);
    ManagerUI* wallet = managerUI.get();
    if (!req || !wallet) {
        // A requirement the scene did not configure is never met.
        world().log().Warning("TargetPointManager: no " +
                              std::string(wallet ? "required cash" : "ManagerUI") +
                              " for rebirth stage " + std::to_string(rebirthStages));
        isRebirth = false;
        return;
    }
    // Reaching the sum exactly is enough: a requirement of 1000 is met at 1000 but not at 999.
    isRebirth = a && b && wallet->currentMoney >= static_cast<double>(*req);
}

void TargetPointManager::DisplayRebith() {
    const int stage = rebirthStages;
    engine::Slider* slider = sliderCash.get();
    const double* req = AtStage(reqCash, stage);
    // The scale is set before the balance goes in further down, so the value is placed against
    // this stage's requirement.
    if (slider && req) slider->maxValue = static_cast<float>(*req);
    const RebirthPanelRow* row = RebirthPanelRowOf(stage);
    if (!row) {
        // From kLastStage on, a stage without a row gets the closing view; any other stage without
        // one leaves the texts as they were.
        if (stage >= kLastStage) DisplayFinalStage();
        return;
    }

    const engine::Locale& locale = world().locale();
    multiX = row->multiX;
    SetText(txtMultiX, "X" + LocalGeneral(multiX, locale));
    cash = row->cash;
    SetText(txtCashUnlock, "$" + LocalGeneral(cash, locale) + row->suffix);
    SetSprite(bonusIcon, AtStage(bonusUnlock, stage));
    SetSprite(slapIcon, AtStage(slapType, stage));

    ManagerUI* wallet = managerUI.get();
    if (engine::Text* current = txtCurrentCash.get()) {
        const engine::Text* money = wallet ? wallet->textMoney.get() : nullptr;
        const std::string* required = AtStage(txtReqCash, stage);
        // The left half copies the wallet's own label, so both show the balance in the same
        // format; the right half is ready-made text for the stage.
        current->text = (money ? money->text : std::string()) + "/" + (required ? *required : "");
    }
    if (slider && wallet) slider->SetValue(static_cast<float>(wallet->currentMoney));

    SetSprite(slotMeme1, AtStage(slotCurrent1, stage));
    SetSprite(slotMeme2, AtStage(slotCurrent2, stage));
    if (const std::string* name = AtStage(txtSlotCurrent1, stage)) SetText(txtSlot1, *name);
    if (const std::string* name = AtStage(txtSlotCurrent2, stage)) SetText(txtSlot2, *name);
}

void TargetPointManager::DisplayFinalStage() {
    ManagerUI* wallet = managerUI.get();
    if (engine::Slider* slider = sliderCash.get()) {
        // One of one draws a full bar, as there is no sum left to reach.
        slider->maxValue = 1;
        slider->SetValue(1);
    }
    SetText(txtCurrentCash, kFinalText);
    // The multiplier now in force, and no gift to come.
    if (wallet) SetText(txtMultiX, "X" + LocalGeneral(wallet->multiMoneyX, world().locale()));
    SetText(txtCashUnlock, "-");
    SetText(txtSlot1, "-");
    SetText(txtSlot2, "-");
    // MemeSearch sets the ticks only for a stage with required memes, so ticks left from the stage
    // before have to be hidden here.
    for (const auto& tick : {doneImage1, doneImage2})
        if (engine::GameObject* t = tick.get()) t->SetActive(false);
}

// Looks at the present state, not at isRebirth. With one meme absent and 750 of 1000 in the
// wallet, it names that meme and then the 250 still to earn. A missing wallet or cash entry adds
// nothing here, although MemeSearch refuses on it.
std::string TargetPointManager::MissingForRebirth() const {
    auto required = requiredMemes.find(rebirthStages);
    if (required == requiredMemes.end()) return kFinalText;
    std::string missing;
    auto add = [&](const std::string& what) { missing += (missing.empty() ? "" : ", ") + what; };
    for (const std::string* name : {&required->second.first, &required->second.second})
        if (std::find(memesObj.begin(), memesObj.end(), *name) == memesObj.end()) add(*name);
    const double* req = AtStage(reqCash, rebirthStages);
    const ManagerUI* wallet = managerUI.get();
    if (req && wallet && wallet->currentMoney < *req)
        add("$" + wallet->FormatMoney(*req - wallet->currentMoney) + " more");
    return missing.empty() ? std::string() : "Missing: " + missing;
}

void TargetPointManager::ShowMissing(const std::string& text) {
    engine::Text* label = txtRebirthMissing.get();
    if (!label) return;
    label->text = text;
    label->gameObject().SetActive(!text.empty());
}

void TargetPointManager::Rebirth() {
    if (!isRebirth) {
        // Never a silent button: say what the stage still asks for.
        std::string missing = MissingForRebirth();
        // Empty while the flag is off means the needs were met after the last MemeSearch, or that
        // the wallet or cash entry is absent.
        if (missing.empty()) missing = "Open the panel again to check";
        ShowMissing(missing);
        world().log().Info("Rebirth refused: " + missing);
        return;
    }
    ManagerUI* wallet = managerUI.get();
    // Checked before anything is emptied, so that a refusal leaves the base whole.
    if (!wallet) {
        world().log().Warning("TargetPointManager: no ManagerUI to rebirth with");
        return;
    }

    // Every meme of the base goes, whatever its rebirth name: a meme whose name the lists lost
    // (its twin left earlier) would otherwise stay seated, earning, on a slot marked free, and
    // selling it later would release whoever sat down there next. Noted before the releases.
    std::vector<engine::Ref<engine::GameObject>> doomed;
    // A seated meme is usually found both through its slot and in objectsMeme; the search keeps it
    // from being listed twice.
    auto note = [&](engine::GameObject* meme) {
        if (meme && std::find(doomed.begin(), doomed.end(), meme) == doomed.end())
            doomed.emplace_back(meme);
    };
    for (const auto& slot : activePoints)
        if (slot) note(OccupantOf(slot.get()));
    for (const auto& meme : objectsMeme) note(meme.get());

    for (const auto& slot : activePoints) ReleasePoint(slot.get());
    for (const auto& meme : doomed)
        if (engine::GameObject* object = meme.get()) world().Destroy(object);
    objectsMeme.clear();
    memesObj.clear();
    // Both maps are keyed by the handle of the slot's game object. Writing them after the releases
    // leaves every active slot free, with no pointer to a destroyed meme.
    for (const auto& slot : activePoints) {
        if (!slot) continue;
        pointOccupancy[slot->gameObject().handle()] = false;
        occupiedObjects[slot->gameObject().handle()] = nullptr;
    }

    // The stage must rise before DropRebith, which looks up the reward by the new stage, and
    // before SaveMemeObjects, which stores it.
    rebirthStages += 1;
    if (engine::Slider* slider = sliderCash.get())
        if (const double* req = AtStage(reqCash, rebirthStages)) slider->maxValue = static_cast<float>(*req);
    // Off until MemeSearch has checked the new stage, so a second press cannot climb again on the
    // old result.
    isRebirth = false;
    world().log().Info("Rebirth to stage " + std::to_string(rebirthStages));
    ShowMissing("");
    DropRebith();
    SaveMemeObjects();
    wallet->ClosePanelRebith();
}

// Expects rebirthStages to be raised already. A stage without a reward still gets the window,
// effect and sound, with strCashGift as it last stood.
void TargetPointManager::DropRebith() {
    if (const RebirthReward* reward = RebirthRewardOf(rebirthStages)) {
        ManagerUI* wallet = managerUI.get();
        double cost = reward->cost;
        if (reward->costIsRequiredCash) {
            // The price is that of the stage just left: on reaching stage 3 it is reqCash[2].
            // Without an entry the cost is 0.
            const double* req = AtStage(reqCash, rebirthStages - 1);
            cost = req ? *req : 0;
        }
        if (wallet) wallet->RebithAddGift(cost, reward->gift, reward->multi);
        SetText(txtMultiX3d, "X" + LocalGeneral(reward->multi, world().locale()));
        if (HouseDoor* door = buttonHouse.get()) door->countdownTime = reward->lockTime;
        // A negative rebith marks a reward that unblocks nothing in the store.
        if (wallet && reward->rebith >= 0) wallet->UnblockStore(reward->cover1, reward->cover2, reward->rebith);
        strCashGift = reward->giftText;
    }
    if (engine::GameObject* window = windowGiftRebith.get()) window->SetActive(true);
    SetText(txtWindowGift, strCashGift);
    if (engine::ParticleSystem* vfx = vfxWin.get()) vfx->Play();
    engine::AudioSource* source = sound.get();
    if (source && source->enabled()) source->PlayOneShot(clipWin);
}

// Repeats only the sign and the lock time from DropRebith. Calling RebithAddGift here as well
// would charge the cost and grant the gift a second time.
void TargetPointManager::RestoreRebirthPerks() {
    const RebirthReward* reward = RebirthRewardOf(rebirthStages);
    if (!reward) return;
    SetText(txtMultiX3d, "X" + LocalGeneral(reward->multi, world().locale()));
    if (HouseDoor* door = buttonHouse.get()) door->countdownTime = reward->lockTime;
}

// The reward was granted before the window opened, so closing it only ends the show.
void TargetPointManager::ClosePanelGift() {
    if (engine::ParticleSystem* vfx = vfxWin.get()) vfx->Stop();
    if (engine::GameObject* window = windowGiftRebith.get()) window->SetActive(false);
}

}  // namespace game
