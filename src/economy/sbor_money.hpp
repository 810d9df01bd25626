// The collecting volume: an accumulator that enters it pays its amount, times the multiplier,
// into the wallet and starts again from 0.
#pragma once
#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/vec.hpp"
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
    engine::Ref<ManagerUI> managerUI;
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr clip;
    engine::Ref<engine::ParticleSystem> vfx;
    // Told each collection's amount and where it came from, for effects.
    std::vector<std::function<void(double, engine::Vec3)>> onCollected;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
