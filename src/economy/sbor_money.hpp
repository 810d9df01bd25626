// The collecting volume: an accumulator that enters it pays its amount, times the multiplier,
// into the wallet and starts again from 0.
#pragma once
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class ManagerUI;

class SborMoney : public engine::Behaviour {
public:
    engine::Ref<ManagerUI> _ManagerUI;
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clip;
    engine::Ref<engine::ParticleSystem> vfx;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
