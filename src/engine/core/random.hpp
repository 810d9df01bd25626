// One seeded generator per World, so a seed replays a whole run.
#pragma once
#include <cstdint>
#include <random>

#include "engine/core/vec.hpp"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max]; min when max < min.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    Vec3 InsideUnitSphere();
    std::mt19937_64& Generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
