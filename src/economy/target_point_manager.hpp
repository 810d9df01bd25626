// A house's base: its slots, who sits on each, the memes it holds and, for the player's house,
// the video-bought slots and the "memeObjects.json" file. The rebirth state lives here too.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/meme_object_data.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/transform.hpp"
#include "road/meme_home.hpp"

namespace engine {
class Collider;
class Slider;
class Image;
class Text;
class ParticleSystem;
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class MovingObject;
class ManagerUI;
class HouseDoor;

class TargetPointManager : public MemeHome {
  public:
    using MemeObjectData = game::MemeObjectData;
    using MemeObjectDataWrapper = game::MemeObjectDataWrapper;
    // Slots are keyed by their object's handle, so a destroyed slot never aliases a new one.
    using SlotKey = engine::Handle;

    static constexpr int kVideoPlaces = 8;
    // The stage after the last rebirth.
    static constexpr int kLastStage = 13;
    static constexpr const char* kMemeFileName = "memeObjects.json";

    // Configuration.
    int numHousePerson = 0;
    std::vector<engine::Ref<engine::Transform>> allPoints;
    int initialPoints = 5;
    int maxPoints = 13;
    std::array<engine::Ref<engine::Transform>, kVideoPlaces> pointsVideo;
    engine::Ref<engine::GameObject> triggerVideo;
    engine::Ref<engine::Collider> colTriggerVideo;
    std::vector<engine::Template> memeTemplates;

    // State.
    std::vector<engine::Ref<engine::Transform>> activePoints;
    std::map<SlotKey, bool> pointOccupancy;
    std::map<SlotKey, engine::Ref<engine::GameObject>> occupiedObjects;
    std::map<SlotKey, engine::Ref<engine::GameObject>> reservedFor;
    std::vector<engine::Ref<engine::GameObject>> objectsMeme;
    std::vector<std::string> memesObj;
    int numSlot = 0;
    std::string savePath;
    engine::Random _random;

    // Rebirth state (the rebirth operations are in target_point_manager_rebirth.cpp).
    int rebirthStages = 0;
    bool isRebirth = false;
    std::map<int, std::pair<std::string, std::string>> requiredMemes = DefaultRequiredMemes();
    // Double, so that large balances are compared exactly (a float is off by thousands).
    std::vector<double> reqCash;
    std::vector<std::string> txtReqCash;
    engine::Ref<engine::Slider> sliderCash;
    engine::Ref<engine::GameObject> doneImage1, doneImage2;
    engine::Ref<engine::Image> slotMeme1, slotMeme2;
    // Sprites by name in the sprite registry.
    std::vector<std::string> slotCurrent1, slotCurrent2;
    engine::Ref<engine::Text> txtSlot1, txtSlot2;
    std::vector<std::string> txtSlotCurrent1, txtSlotCurrent2;
    engine::Ref<engine::Text> txtMultiX;
    float multiX = 0;
    engine::Ref<engine::Text> txtCashUnlock;
    float cash = 0;
    engine::Ref<engine::Image> bonusIcon;
    std::vector<std::string> bonusUnlock;
    engine::Ref<engine::Image> slapIcon;
    std::vector<std::string> slapType;
    engine::Ref<engine::Text> txtCurrentCash;
    engine::Ref<engine::Text> txtMultiX3d;
    engine::Ref<engine::GameObject> windowGiftRebith;
    engine::Ref<engine::Text> txtWindowGift;
    std::string strCashGift;
    engine::Ref<engine::ParticleSystem> vfxWin;
    std::shared_ptr<const engine::AudioClip> clipWin;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<ManagerUI> _ManagerUI;
    engine::Ref<HouseDoor> _ButtonHouse;
    // The "reset everything?" dialog; hidden until RESET PROGRESS is tapped.
    engine::Ref<engine::GameObject> panelConfirmReset;
    // May be absent; the "Welcome back: +$X" line after a start that found income earned while
    // the game was closed. Hidden otherwise.
    engine::Ref<engine::Text> txtWelcomeBack;
    static constexpr float kWelcomeSeconds = 5;
    static constexpr float kIncomeSaveSeconds = 2;
    // May be absent; tells why the rebirth button did nothing. Hidden until then.
    engine::Ref<engine::Text> txtRebirthMissing;
    static constexpr const char* kFinalText = "All rebirths done";

    static std::map<int, std::pair<std::string, std::string>> DefaultRequiredMemes();

    bool isPlayerHouse() const { return numHousePerson == 1; }

    // The requesting unit's own slot if it is still active here, else the first free active
    // slot; a full rival house evicts the meme on its first slot. Null when there is none.
    engine::Transform* GetFreePoint(MovingObject* requestingObject) override;
    void OccupyPoint(engine::Transform* point, engine::GameObject* occupyingObject) override;
    // Holds a free active slot for a unit on its way (a stolen meme carried home): no one else
    // gets it, GetFreePoint hands it to that unit, and ReleasePoint gives it up.
    void ReservePoint(engine::Transform* point, engine::GameObject* forObject);
    void ReleasePoint(engine::Transform* point) override;
    bool HasFreePoints(int& freePointsCount) const;
    void BuySlotPointWithAd();
    void PointMoveVideo();
    void LoadBotMeme();
    // Asks for confirmation (when the scene has the dialog), then ConfirmReset.
    void DeleteSave();
    // Resets the whole game's progress in one step and starts the scene over.
    void ConfirmReset();
    void CancelReset();

    // -1 means `initialPoints`.
    void InitializePoints(int pointsCount);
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
