// The dead zone's trigger and its game-over routine, on scaled time so a pause holds it.
// The player is retagged at once, so neither this zone nor any other trigger takes it again.
#include "course/dead_zone.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/input/cursor.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "player/third_person_controller.hpp"

namespace game {

void DeadZone::OnTriggerEnter(engine::Collider& other) {
    // Anything not tagged as the player falls through without effect.
    if (other.tag() != "Player") return;
    other.gameObject().tag = "Untagged";
    if (ThirdPersonController* controller = Player.get()) controller->SetEnabled(false);
    if (engine::GameObject* skin = playerSkin.get()) skin->SetActive(false);
    isDead = true;
    if (engine::GameObject* tab = btnTab.get()) tab->SetActive(false);
    engine::AudioSource* s = sound.get();
    // PlayOneShot is skipped when the source is missing or disabled; the game-over sequence starts
    // either way.
    if (s && s->enabled()) s->PlayOneShot(clip);
    OpenMenu();
}

void DeadZone::OpenAds() {
    ShowButtons(false);
}

void DeadZone::CloseAds() {
    ShowButtons(true);
}

void DeadZone::OpenMenu() {
    // Each call starts a sequence of its own; isDead is neither checked nor set here.
    StartRoutine(GameOver());
}

// Names must match exactly; an unknown one does nothing and returns false.
bool DeadZone::Invoke(std::string_view operation) {
    if (operation == "OpenAds") {
        OpenAds();
    } else if (operation == "CloseAds") {
        CloseAds();
    } else if (operation == "OpenMenu") {
        OpenMenu();
    } else {
        return false;
    }
    return true;
}

// The waits add up: the panel opens 1.0 s after the start, the cursor is freed at 1.6 s and the
// buttons appear at 2.1 s. Each reference is read only after its wait, so an object that has gone
// by then is skipped.
engine::Routine DeadZone::GameOver() {
    if (engine::ParticleSystem* effect = deadParticle.get()) effect->Play();
    co_await engine::WaitSeconds{kPanelDelay};
    if (engine::GameObject* panel = panelGameOver.get()) panel->SetActive(true);
    co_await engine::WaitSeconds{kCursorDelay};
    auto& cursor = world().Service<engine::Cursor>();
    // The pointer has to be unlocked and visible before the buttons appear, or a mouse could not
    // reach them.
    cursor.lockState = engine::CursorLockMode::None;
    cursor.visible = true;
    co_await engine::WaitSeconds{kButtonsDelay};
    ShowButtons(true);
}

void DeadZone::ShowButtons(bool shown) {
    // Each button is checked separately, so a panel with only one still works.
    if (engine::GameObject* b = btn1.get()) b->SetActive(shown);
    if (engine::GameObject* b = btn2.get()) b->SetActive(shown);
}

}  // namespace game
