// The end of a run: the player that falls in loses control and its model, the death sound and
// effect play, and the game-over panel opens, then the cursor, then the panel's buttons.
#pragma once
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class ThirdPersonController;

class DeadZone : public engine::Behaviour {
  public:
    static constexpr float kPanelDelay = 1.0f;
    static constexpr float kCursorDelay = 0.6f;
    static constexpr float kButtonsDelay = 0.5f;

    // Set once the player has entered.
    bool isDead = false;
    engine::Ref<ThirdPersonController> Player;
    // The player's visible model.
    engine::Ref<engine::GameObject> playerSkin;
    engine::Ref<engine::GameObject> panelGameOver;
    // The game-over panel's two buttons.
    engine::Ref<engine::GameObject> btn1;
    engine::Ref<engine::GameObject> btn2;
    // The run's on-screen menu button.
    engine::Ref<engine::GameObject> btnTab;
    // The death sound plays only while this source is enabled.
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clip;
    engine::Ref<engine::ParticleSystem> deadParticle;

    void OnTriggerEnter(engine::Collider& other) override;

    // Bound to the panel: an advertisement covers the buttons while it shows.
    void OpenAds();
    void CloseAds();
    // Starts the game-over sequence.
    void OpenMenu();
    // "OpenAds", "CloseAds", "OpenMenu".
    bool Invoke(std::string_view operation) override;

  private:
    engine::Routine GameOver();
    void ShowButtons(bool shown);
};

}  // namespace game
