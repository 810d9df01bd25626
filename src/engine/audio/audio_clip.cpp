// Sample access for both storage forms.
#include "engine/audio/audio_clip.hpp"

namespace engine {

// Stores samples as floats or 16-bit integers, given up front or synthesised on the first read,
// with Sample passing through Ready before it touches the storage.
AudioClip::AudioClip(std::string n, std::vector<float> samples)
    : name(std::move(n)), samples_(std::move(samples)) {}
AudioClip::AudioClip(std::string n, std::vector<int16_t> samples)
    : name(std::move(n)), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string n, size_t sampleCount,
                     std::function<std::vector<float>()> synthesise)
    : name(std::move(n)), synthesise_(std::move(synthesise)), count_(sampleCount), lazy_(true) {}

void AudioClip::Ready() const {
    // Threads that read at the same time wait here until one of them has filled samples_.
    std::call_once(made_, [this] {
        if (!synthesise_) return;
        std::vector<float> made = synthesise_();
        // The length promised is the one every reader was told.
        made.resize(count_, 0.0f);
        samples_ = std::move(made);
    });
}

size_t AudioClip::sampleCount() const {
    // Before the first read samples_ is still empty, so its size would be 0.
    if (lazy_) return count_;
    return std::visit([](const auto& s) { return s.size(); }, samples_);
}

float AudioClip::Sample(size_t i) const {
    Ready();
    if (const auto* f = std::get_if<std::vector<float>>(&samples_)) return (*f)[i];
    // -32768 becomes -1 and 16384 becomes 0.5.
    return static_cast<float>(std::get<std::vector<int16_t>>(samples_)[i]) / 32768.0f;
}

}  // namespace engine
