// A house's base: its slots, who sits on each, the memes it holds and, for the player's house,
// the video-bought slots, the "memeObjects.json" file and the rebirth. The state of each of
// these has its own header; the operations are split by concern over the sources.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/base_save_file.hpp"
#include "economy/base_slots.hpp"
#include "economy/meme_object_data.hpp"
#include "economy/rebirth_panel.hpp"
#include "economy/video_slots.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "road/meme_home.hpp"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class MovingObject;
class ManagerUI;

// One component per house, its state grouped by concern in the structs it derives from.
class TargetPointManager : public MemeHome,
                           public BaseSlots,
                           public VideoSlots,
                           public BaseSaveFile,
                           public RebirthPanel {
  public:
    using MemeObjectData = game::MemeObjectData;
    using MemeObjectDataWrapper = game::MemeObjectDataWrapper;

    // The wallet: rebirths are paid from it and the income earned while closed goes to it.
    engine::Ref<ManagerUI> managerUI;

    bool isPlayerHouse() const { return numHousePerson == 1; }

    // Slots. The requesting unit's own slot if it is still active here, else the first free active
    // slot; a full rival house evicts the meme on its first slot. Null when there is none.
    engine::Transform* GetFreePoint(MovingObject* requestingObject) override;
    void OccupyPoint(engine::Transform* point, engine::GameObject* occupyingObject) override;
    // Holds a free active slot for a unit on its way (a stolen meme carried home): no one else
    // gets it, GetFreePoint hands it to that unit, and ReleasePoint gives it up.
    void ReservePoint(engine::Transform* point, engine::GameObject* forObject);
    void ReleasePoint(engine::Transform* point) override;
    bool HasFreePoints(int& freePointsCount) const;
    // -1 means `initialPoints`.
    void InitializePoints(int pointsCount);
    void LoadBotMeme();

    // Video slots.
    void BuySlotPointWithAd();
    void PointMoveVideo();

    // The save file and the reset. DeleteSave asks for confirmation (when the scene has the
    // dialog), then ConfirmReset resets the whole game's progress and starts the scene over.
    void DeleteSave();
    void ConfirmReset();
    void CancelReset();
    void LoadMemeObjects();
    // Marks "memeObjects.json" for the writer and stores the stage.
    void SaveMemeObjects();
    std::string MemeFileText();

    // Rebirth. Refreshes the panel and sets `isRebirth` when the stage's two memes are in the
    // base and the balance reaches the stage's required cash.
    void MemeSearch();
    void DisplayRebith();
    // Acts only on the flag of the last MemeSearch: empties the base, moves up a stage and
    // grants the reward.
    void Rebirth();
    void DropRebith();
    void ClosePanelGift();
    // What the current stage still asks for, as the player reads it; empty when nothing.
    std::string MissingForRebirth() const;

    // Queries for callers and tests.
    bool IsActiveSlot(const engine::Transform* point) const;
    // True when the slot is active here and marked occupied.
    bool IsOccupied(const engine::Transform* point) const;
    engine::GameObject* OccupantOf(const engine::Transform* point) const;
    int activeCount() const { return static_cast<int>(activePoints.size()); }

    void Awake() override;
    void Start() override;
    // Keeps the rebirth panel current while it is open.
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool Invoke(std::string_view operation) override;

  private:
    // True while the saved memes are being seated: their seating writes nothing.
    bool restoring_ = false;
    void OnRewardedSlot(bool success);
    void AddActiveSlot(engine::Transform& slot);
    // Clones `tmpl` seated on `slot` as this house's meme; null when the template is no meme.
    MovingObject* SeatClone(const engine::Template& tmpl, engine::Transform& slot);
    // The saved slot of a record when it is active here and free, else null.
    engine::Transform* SavedSlot(const MemeObjectData& record);
    // Index in allPoints, or none.
    std::optional<int> SlotIndexOf(const engine::Transform* slot) const;
    // Puts back the record's uncollected income and adds what it earned while the game was
    // closed; returns that addition.
    double RestoreIncome(MovingObject& unit, const MemeObjectData& record, std::optional<double> savedAt);
    void WelcomeBack(double earned);
    // The income held by the seated memes' counters.
    double IncomeHeld() const;
    // Saves the counters now and then, so that a closed game keeps what they held.
    void SaveIncomeNowAndThen();
    double lastSavedIncome_ = 0;
    float incomeSaveTimer_ = 0;
    float welcomeLeft_ = 0;
    void RemoveRebirthName(const std::string& name);
    void DisplayFinalStage();
    // The door's lock time and the multiplier sign of the stage reached, which no key stores.
    void RestoreRebirthPerks();
    void ShowMissing(const std::string& text);
    // `savePath`, set on first use; empty without a data folder (the base then lives in memory).
    const std::string& MemeFilePath();
    void MoveMemeFileAside(const std::string& reason);
};

}  // namespace game
