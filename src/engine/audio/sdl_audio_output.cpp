#include "engine/audio/sdl_audio_output.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Kept queued so a slow frame does not starve the device, and capped so latency stays low.
constexpr int kMinQueued = 2048;
constexpr int kMaxQueued = SdlAudioOutput::kRate / 4;

// Whether any sound server or card could be there. Probing ALSA without a card makes the
// library print a screenful of its own errors, so a machine with neither skips the probe.
bool MaySound() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* run = SDL_getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(run) / socket, ec)) return true;
    return false;
#else
    return true;
#endif
}

SDL_AudioDeviceID OpenDevice() {
    SDL_AudioSpec want{};
    want.freq = SdlAudioOutput::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
    if (device_) return true;
    std::string why = "none found";
    if (!MaySound()) {
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        subsystem_ = true;
        device_ = OpenDevice();
        if (!device_) why = SDL_GetError();
    } else {
        why = SDL_GetError();
    }
    if (!device_) {
        // No sound card (CI, containers): SDL's dummy driver still takes samples at the
        // device's pace, so sounds keep their real length.
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            subsystem_ = true;
            device_ = OpenDevice();
        }
        silent_ = true;
        world_.log().Info("audio: no sound device (" + why + "), playing silently");
    }
    if (!device_) return false;
    world_.Service<AudioMixer>();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioOutput::EndFrame() {
    if (!device_) return;
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    if (queued > kMaxQueued) {
        // The device is not keeping up (or not draining at all): drop the backlog.
        SDL_ClearQueuedAudio(device_);
        queued = 0;
    }
    carry_ += world_.time().unscaledDeltaTime * kRate;
    int frames = static_cast<int>(carry_);
    carry_ -= frames;
    frames = std::max(frames, kMinQueued - queued);
    if (frames <= 0) return;
    buffer_.assign(static_cast<size_t>(frames), 0.0f);
    world_.Service<AudioMixer>().Mix(buffer_.data(), frames);
    for (float& s : buffer_) s = std::clamp(s, -1.0f, 1.0f);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<uint32_t>(buffer_.size() * sizeof(float)));
}

}  // namespace engine
