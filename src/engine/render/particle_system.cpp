/*
 * Derives each particle's place from a clock and a burst number instead of storing particles. Play
 * restarts the clock under a new burst number, Advance moves it until the burst loops or stops,
 * and ParticleOffset evaluates the path at the current age.
 */
#include "engine/render/particle_system.hpp"

#include <cmath>

#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// A cheap stateless hash, so particle directions need no storage and leave the World's
// random sequence alone.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The low 24 bits divided by 2^24 give a value in [0, 1), which a float holds exactly.
float Unit(uint32_t seed) { return static_cast<float>(Hash(seed) & 0xffffff) / 16777216.0f; }

}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    age_ = 0.0f;
    ++burst_;
}

void ParticleSystem::Stop() {
    playing_ = false;
    age_ = 0.0f;
}

void ParticleSystem::Advance(float dt) {
    if (!playing_) return;
    age_ += dt;
    if (age_ < duration) return;
    if (loop && duration > 0.0f) {
        // The overshoot is kept so loops do not drift: age 2.3 with duration 2 restarts at 0.3.
        age_ = std::fmod(age_, duration);
        ++burst_;
    } else {
        Stop();
    }
}

Vec3 ParticleSystem::ParticleOffset(int i) const {
    // The stride of 3 leaves room for seed + 1 and seed + 2, so neighbouring particles share no
    // seed.
    uint32_t seed = handle().index * 7919u + burst_ * 104729u + static_cast<uint32_t>(i) * 3u;
    // Upper hemisphere, so a burst reads as a fountain.
    float yaw = Unit(seed) * 6.2831853f;
    float up = 0.2f + 0.8f * Unit(seed + 1);
    // Makes dir a unit vector, so speed alone sets the pace.
    float side = std::sqrt(1.0f - up * up);
    float speed = startSpeed * (0.6f + 0.4f * Unit(seed + 2));
    Vec3 dir{std::cos(yaw) * side, up, std::sin(yaw) * side};
    return dir * (speed * age_) + Vec3{0, -0.5f * gravity * age_ * age_, 0};
}

void ParticleSystem::OnActiveChanged(bool active) {
    auto& registry = world().Service<RenderRegistry>();
    if (active) {
        registry.Add(*this);
        if (playOnAwake) Play();
    } else {
        registry.Remove(*this);
        Stop();
    }
}

}  // namespace engine
