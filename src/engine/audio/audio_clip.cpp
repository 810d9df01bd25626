// Sample access for both storage forms.
#include "engine/audio/audio_clip.hpp"

namespace engine {

AudioClip::AudioClip(std::string n, std::vector<float> samples) : name(std::move(n)), samples_(std::move(samples)) {}
AudioClip::AudioClip(std::string n, std::vector<int16_t> samples)
    : name(std::move(n)), samples_(std::move(samples)) {}

size_t AudioClip::sampleCount() const {
    return std::visit([](const auto& s) { return s.size(); }, samples_);
}

float AudioClip::Sample(size_t i) const {
    if (const auto* f = std::get_if<std::vector<float>>(&samples_)) return (*f)[i];
    return static_cast<float>(std::get<std::vector<int16_t>>(samples_)[i]) / 32768.0f;
}

}  // namespace engine
