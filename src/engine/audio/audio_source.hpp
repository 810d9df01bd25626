// A component that plays clips through the World's mixer. A source that is disabled, or on an
// inactive object, plays nothing; disabling it stops what it was playing.
#pragma once
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    // Start `clip` whenever the source becomes active and enabled.
    bool playOnAwake = false;

    // Starts `clip` from its beginning, replacing what an earlier Play started.
    void Play();
    // Plays `once` on top of whatever plays, never looped; `isPlaying` does not see it.
    void PlayOneShot(const AudioClipPtr& once, float volumeScale = 1.0f);
    // Stops the clip and every one-shot of this source.
    void Stop();
    // True while the clip started by Play sounds: until Stop for a looped clip, for the clip's
    // length of unscaled time otherwise.
    bool isPlaying() const;

protected:
    void OnActiveChanged(bool active) override;
};

}  // namespace engine
