// The World's mixer: the voices that sound now, and in headless mode a record of every play so
// tests can ask what was heard. An output backend pulls samples with Mix on the main thread.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class AudioSource;

struct AudioVoice {
    Handle source;
    AudioClipPtr clip;
    double position = 0.0;  // in samples
    bool loop = false;
    bool oneShot = false;
    float volumeScale = 1.0f;
};

struct AudioPlayRecord {
    Handle source;
    std::string sourceObject;  // the source's object name, still readable after it is gone
    std::string clip;
    bool oneShot = false;
    double time = 0.0;  // unscaled seconds since the World started
};

class AudioMixer : public System {
public:
    explicit AudioMixer(World& world) : System(world) {}

    // Called by AudioSource.
    void Start(const AudioSource& source, AudioClipPtr clip, bool loop, bool oneShot, float volumeScale);
    // Every voice of the source, or only what Play started.
    void StopSource(Handle source, bool oneShots = true);
    bool IsPlaying(Handle source) const;

    const std::vector<AudioVoice>& voices() const { return voices_; }
    const std::vector<AudioPlayRecord>& plays() const { return plays_; }
    // Plays of a clip, one-shots and plain plays alike.
    size_t CountPlays(const std::string& clipName) const;
    void ClearPlays() { plays_.clear(); }

    // Adds `frames` mono samples at 44100 Hz into `out` (which the caller zeroes) and moves
    // every voice on by as much. Once a backend calls this, frames no longer move voices.
    void Mix(float* out, int frames);

    // Without a backend, voices move on by each frame's unscaled time, so a clip played at
    // time t sounds until t + its length.
    void BeginFrame() override;

    // More voices than this drop the oldest, so a burst of one-shots cannot pile up.
    static constexpr size_t kMaxVoices = 64;

private:
    void Advance(double samples);
    float SourceVolume(Handle source) const;

    std::vector<AudioVoice> voices_;
    std::vector<AudioPlayRecord> plays_;
    bool pulled_ = false;
};

}  // namespace engine
