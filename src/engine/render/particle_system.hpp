// A burst of particles that flies out, falls and fades over `duration` seconds of scaled time.
// The burst is computed from its age, so a paused game (time scale 0) freezes it.
#pragma once
#include <cstdint>

#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    int count = 24;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    float gravity = 4.0f;
    Color color = Color::Yellow();

    // Starts a fresh burst, also while one is playing.
    void Play();
    // Ends the burst and clears its particles.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds of scaled time since Play.
    float age() const { return age_; }
    uint32_t burst() const { return burst_; }

    // Advanced by RenderRegistry in the animation phase.
    void Advance(float dt);

    // Offset from the object of particle `i` at the current age (for drawing).
    Vec3 ParticleOffset(int i) const;

    int registrySlot = -1;

protected:
    void OnActiveChanged(bool active) override;

private:
    bool playing_ = false;
    float age_ = 0.0f;
    uint32_t burst_ = 0;
};

}  // namespace engine
