// A sound: mono PCM at 44100 Hz, as content generates it. Shared by every source that plays it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AudioClip {
  public:
    static constexpr int kFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, std::vector<int16_t> samples);
    // Made by `synthesise` (which must give `sampleCount` samples) the first time a sample is
    // read, on whichever thread that is: a headless run, which only counts, never pays for it.
    AudioClip(std::string name, size_t sampleCount, std::function<std::vector<float>()> synthesise);

    std::string name;

    size_t sampleCount() const;
    // Sample `i` in [-1, 1].
    float Sample(size_t i) const;
    int frequency() const { return kFrequency; }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / kFrequency; }

  private:
    void Ready() const;

    mutable std::variant<std::vector<float>, std::vector<int16_t>> samples_;
    mutable std::function<std::vector<float>()> synthesise_;
    mutable std::once_flag made_;
    size_t count_ = 0;
    bool lazy_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
