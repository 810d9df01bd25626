// A sound: mono PCM at 44100 Hz, as content generates it. Shared by every source that plays it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, std::vector<int16_t> samples);

    std::string name;

    size_t sampleCount() const;
    // Sample `i` in [-1, 1].
    float Sample(size_t i) const;
    int frequency() const { return kFrequency; }
    // Seconds.
    float length() const { return static_cast<float>(sampleCount()) / kFrequency; }

private:
    std::variant<std::vector<float>, std::vector<int16_t>> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
