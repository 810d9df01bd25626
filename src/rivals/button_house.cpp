// ButtonHouse: the lock countdown, the random warnings of a rival's bot, and the press rules.
#include "rivals/button_house.hpp"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "rivals/bot_move_ai.hpp"

namespace game {

void ButtonHouse::Start() {
    currentTime = timerCurrent;
    // Its first step runs now: a lock of 0 or less opens the door during start-up.
    _countdownRoutine = StartRoutine(CountdownRoutine());
    if (!isPlayerHouse()) _warningRoutine = StartRoutine(RandomWarningRoutine());
}

engine::Routine ButtonHouse::CountdownRoutine() {
    while (currentTime > 0.0f) {
        currentTime -= world().time().deltaTime;
        ShowTime(currentTime);
        co_await engine::NextFrame{};
    }
    OpenDoor();
}

engine::Routine ButtonHouse::RandomWarningRoutine() {
    for (;;) {
        co_await engine::WaitSeconds{
            world().random().Range(kWarningMinSeconds, kWarningMaxSeconds)};
        // Whether the door is open or not: a locked house keeps its bot waiting at the button.
        WarnBot(true);
    }
}

void ButtonHouse::OpenDoor() {
    isDoorOpen = true;
    if (engine::GameObject* d = door.get()) d->SetActive(false);
    WarnBot(true);
    // The handle stays recorded, so the next close starts a fresh one.
    if (!isPlayerHouse()) StopRoutine(_warningRoutine);
}

void ButtonHouse::CloseDoor() {
    if (isDoorOpen) {
        isDoorOpen = false;
        if (engine::GameObject* d = door.get()) d->SetActive(true);
        WarnBot(false);
        engine::AudioSource* source = sound.get();
        if (isPlayerHouse() && source && source->enabled() && clipButton)
            source->PlayOneShot(clipButton);
    }
    currentTime = countdownTime;
    ShowTime(countdownTime);
    // Even an ended countdown restarts: the lock always runs in full from this moment.
    if (_countdownRoutine) {
        StopRoutine(_countdownRoutine);
        _countdownRoutine = StartRoutine(CountdownRoutine());
    }
    if (!isPlayerHouse() && _warningRoutine) {
        StopRoutine(_warningRoutine);
        _warningRoutine = StartRoutine(RandomWarningRoutine());
    }
}

void ButtonHouse::OnTriggerStay(engine::Collider& other) {
    // Any bot presses any house's button, the player's included.
    if (other.CompareTag(BotMoveAI::kTagBot) && isDoorOpen) CloseDoor();
}

void ButtonHouse::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(BotMoveAI::kTagBot) && isDoorOpen && !isPlayerHouse()) CloseDoor();
}

bool ButtonHouse::Invoke(std::string_view operation) {
    if (operation == "OpenDoor") {
        OpenDoor();
    } else if (operation == "CloseDoor") {
        CloseDoor();
    } else {
        return false;
    }
    return true;
}

void ButtonHouse::ShowTime(float seconds) {
    // Whole seconds, rounded up; a long frame past zero can show a negative number once.
    if (engine::Text* text = timerText.get())
        text->text = std::to_string(static_cast<int>(std::ceil(seconds)));
}

void ButtonHouse::WarnBot(bool warning) {
    if (BotMoveAI* bot = targetBot.get()) bot->isDoorWarning = warning;
}

}  // namespace game
