// Plays the World's mixer through SDL audio: mono 44.1 kHz, queued from the main thread each
// frame so the mixer never runs on another thread. Without a sound device it falls back to
// SDL's silent dummy driver, and failing that leaves the mixer to its headless recorder.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/system.hpp"

namespace engine {

class SdlAudioOutput : public System {
public:
    explicit SdlAudioOutput(World& world) : System(world) {}
    ~SdlAudioOutput() override;

    // After the frame's plays and stops, so new sounds start with this frame.
    int order() const override { return 1000; }
    void EndFrame() override;

    // True when a device pulls samples (a real one or the dummy). Logs one line when there is
    // no real device.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }
    // Playing into SDL's dummy driver or not at all.
    bool silent() const { return silent_; }

    static constexpr int kRate = 44100;

private:
    uint32_t device_ = 0;
    bool silent_ = false;
    bool subsystem_ = false;
    double carry_ = 0;
    std::vector<float> buffer_;
};

}  // namespace engine
