// Voices, their mixing, and the record of plays.
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Keeps the list of sounding voices and sums their samples into an output buffer. Start appends a
// voice, and Mix and BeginFrame both move voices on through Advance, which also drops the ended
// ones. The first Mix sets pulled_, and from then on BeginFrame leaves positions alone, so the
// same time is not counted twice.
void AudioMixer::Start(const AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot, float volumeScale) {
    if (world_.headless())
        plays_.push_back({source.handle(), source.gameObject().name, clip->name, oneShot, world_.time().unscaledTime});
    // A clip without samples has nothing to sound, looped or not.
    if (clip->sampleCount() == 0) return;
    // New voices go to the back, so the front one is the oldest, and it is dropped even if it
    // loops.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({source.handle(), std::move(clip), 0.0, loop, oneShot, volumeScale});
}

void AudioMixer::StopSource(Handle source, bool oneShots) {
    std::erase_if(voices_, [&](const AudioVoice& v) { return v.source == source && (oneShots || !v.oneShot); });
}

bool AudioMixer::IsPlaying(Handle source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const AudioVoice& v) { return v.source == source && !v.oneShot; });
}

size_t AudioMixer::CountPlays(const std::string& clipName) const {
    return static_cast<size_t>(
        std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlayRecord& p) { return p.clip == clipName; }));
}

float AudioMixer::SourceVolume(Handle source) const {
    auto* s = static_cast<AudioSource*>(world_.Lookup(source));
    // A voice can outlive its source until the next Advance, and mixes at zero volume until then.
    return s ? s->volume : 0.0f;
}

void AudioMixer::Mix(float* out, int frames) {
    pulled_ = true;
    for (const AudioVoice& v : voices_) {
        const float gain = SourceVolume(v.source) * v.volumeScale;
        const size_t count = v.clip->sampleCount();
        double pos = v.position;
        for (int i = 0; i < frames; ++i, pos += 1.0) {
            if (pos >= static_cast<double>(count)) {
                if (!v.loop) break;
                // Advance leaves a looped position below count and each step is 1, so one
                // subtraction is enough: with 100 samples, 100.5 becomes 0.5.
                pos -= static_cast<double>(count);
            }
            out[i] += gain * v.clip->Sample(static_cast<size_t>(pos));
        }
    }
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    Advance(frames);
}

void AudioMixer::BeginFrame() {
    // A frame of 0.02 s moves each voice on by 882 samples.
    if (!pulled_) Advance(static_cast<double>(world_.time().unscaledDeltaTime) * AudioClip::kFrequency);
}

void AudioMixer::Advance(double samples) {
    for (AudioVoice& v : voices_) {
        v.position += samples;
        const double count = static_cast<double>(v.clip->sampleCount());
        // One step can span several loops, so a remainder is needed: 250 in a clip of 100 samples
        // becomes 50.
        if (v.loop && v.position >= count) v.position = std::fmod(v.position, count);
    }
    // Finished clips and voices whose source is gone fall silent.
    std::erase_if(voices_, [&](const AudioVoice& v) {
        return (!v.loop && v.position >= static_cast<double>(v.clip->sampleCount())) || !world_.Lookup(v.source);
    });
}

}  // namespace engine
