// The music and sound switches. A switch that is on mutes by disabling its audio source, and
// the choice is remembered in the preference store ("Music", "Sound": 1 means off).
#pragma once
#include "engine/audio/audio_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class MusicSound : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> music;
    // On means muted.
    engine::Ref<engine::Toggle> toggleMusic;
    engine::Ref<engine::AudioSource> sound;
    // On means muted.
    engine::Ref<engine::Toggle> toggleSound;

    void SetMusic(bool isMusic);
    void SetSound(bool isSound);

    void OnEnable() override;
};

}  // namespace game
