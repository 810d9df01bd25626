// AudioSource forwards to the mixer; only an active, enabled source may start a sound.
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) return;
    AudioMixer& mixer = world().Service<AudioMixer>();
    mixer.StopSource(handle(), /*oneShots=*/false);
    mixer.Start(*this, clip, loop, /*oneShot=*/false, 1.0f);
}

void AudioSource::PlayOneShot(const AudioClipPtr& once, float volumeScale) {
    if (!isActiveAndEnabled() || !once) return;
    world().Service<AudioMixer>().Start(*this, once, /*loop=*/false, /*oneShot=*/true, volumeScale);
}

void AudioSource::Stop() {
    if (auto* mixer = world().FindService<AudioMixer>()) mixer->StopSource(handle());
}

bool AudioSource::isPlaying() const {
    auto* mixer = world().FindService<AudioMixer>();
    return mixer && mixer->IsPlaying(handle());
}

void AudioSource::OnActiveChanged(bool active) {
    if (!active) Stop();
    else if (playOnAwake) Play();
}

}  // namespace engine
