// A base's rebirth: the stage reached, what the next one asks for, and the panel and reward
// window that show it. The operations are TargetPointManager's (target_point_manager_rebirth.cpp).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

class HouseDoor;

struct RebirthPanel {
    // The stage after the last rebirth.
    static constexpr int kLastStage = 13;
    static constexpr const char* kFinalText = "All rebirths done";

    static std::map<int, std::pair<std::string, std::string>> DefaultRequiredMemes();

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
    // The door whose lock a rebirth lengthens.
    engine::Ref<HouseDoor> buttonHouse;
    // May be absent; tells why the rebirth button did nothing. Hidden until then.
    engine::Ref<engine::Text> txtRebirthMissing;
};

}  // namespace game
