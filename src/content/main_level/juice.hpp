// Effects that make the game's events felt without touching their rules or their timing:
// bursts of particles and a puff of smoke in the world, coins flying to the wallet, a flash of
// the screen and a shake of the camera, short sounds and rising texts such as "+$30". Nothing
// of it takes taps, and it runs on real time, so a paused game still sees its effects end.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
class Image;
class OrbitRig;
class ParticleSystem;
class RectTransform;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content {

class Juice : public engine::Behaviour {
  public:
    // Gold particles bursting from a point of the world.
    void Burst(engine::Vec3 at, engine::Color color, int count = 20);
    // A soft cloud with a whoosh, where something changed hands.
    void Puff(engine::Vec3 at);
    // `coins` coins flying from a point of the world to the wallet.
    void CoinsToWallet(engine::Vec3 from, int coins);
    // The screen blinks in `color` and the camera shakes.
    void Flash(engine::Color color);
    void Shake(float metres, float seconds);
    // A text rising from a point of the world and fading.
    void PopText(engine::Vec3 at, const std::string& text, engine::Color color);
    void Play(const engine::AudioClipPtr& clip);

    // Set up by BuildJuice.
    engine::Ref<engine::RectTransform> layer;
    engine::Ref<engine::RectTransform> walletTarget;
    engine::Ref<engine::OrbitRig> rig;
    engine::Ref<engine::AudioSource> sound;
    engine::AudioClipPtr puffClip;
    std::vector<engine::Ref<engine::ParticleSystem>> bursts;
    engine::Ref<engine::Image> flash;

    void LateUpdate() override;

    struct Flyer {
        engine::Ref<engine::RectTransform> rect;
        engine::Vec2 from, to;
        float age = 0, seconds = 0, delay = 0;
        bool busy = false;
    };
    std::vector<Flyer> coins;
    std::vector<Flyer> texts;

  private:
    bool ToLayer(engine::Vec3 world, engine::Vec2& out) const;
    size_t nextBurst_ = 0;
    float flashLeft_ = 0;
    engine::Color flashColor_;
    float shakeLeft_ = 0, shakeSeconds_ = 0, shakeMetres_ = 0;
};

struct JuiceSetup {
    // The screen canvas the coins, texts and flash are drawn on, over everything else.
    engine::Transform* canvas = nullptr;
    // Where flying coins land: the balance.
    engine::RectTransform* wallet = nullptr;
    engine::OrbitRig* rig = nullptr;
    // The effects' sounds play only while this source is enabled, like every other sound.
    engine::AudioSource* sound = nullptr;
};

Juice& BuildJuice(engine::World& world, const JuiceSetup& setup);

}  // namespace content
