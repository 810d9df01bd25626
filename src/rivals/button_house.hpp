// A house's door and the button in front of it: the door locks the house for a countdown shown
// in whole seconds, opens when it runs out, and closes again, restarting the lock, when a bot
// stands on the button. A rival's button also sends its bot to press it now and then.
#pragma once
#include <string_view>

#include "economy/house_door.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BotMoveAI;

class ButtonHouse : public HouseDoor {
  public:
    // A rival's bot is warned at a random time in this range after each close or warning.
    static constexpr float kWarningMinSeconds = 40.0f;
    static constexpr float kWarningMaxSeconds = 45.0f;

    // Configuration. Person 1 is the player's house.
    int numPerson = 0;
    engine::Ref<engine::GameObject> door;
    engine::Ref<engine::Text> timerText;
    // The first lock after start.
    float timerCurrent = 0.0f;
    // countdownTime (HouseDoor) is the lock after every press.
    engine::Ref<BotMoveAI> targetBot;
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clipButton;

    // State; isDoorOpen is HouseDoor's.
    float currentTime = 0.0f;

    void OpenDoor();
    // Restarts the full lock from now, whether or not the door was open.
    void CloseDoor();

    bool isPlayerHouse() const { return numPerson == 1; }

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // "OpenDoor", "CloseDoor", for scene controls.
    bool Invoke(std::string_view operation) override;

  private:
    engine::Routine CountdownRoutine();
    engine::Routine RandomWarningRoutine();
    void ShowTime(float seconds);
    void WarnBot(bool warning);

    engine::RoutineHandle _countdownRoutine;
    engine::RoutineHandle _warningRoutine;
};

}  // namespace game
