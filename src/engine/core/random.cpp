/*
 * Draws floats, ints and points from the one generator; each draw advances it, so a seed repeats
 * its results only when the same calls come in the same order.
 */
#include "engine/core/random.hpp"

namespace engine {

float Random::Value() {
    // 2^24 + 1 outcomes so that both 0 and 1 can come up.
    uint64_t n = gen_() % ((1u << 24) + 1);
    return static_cast<float>(n) / static_cast<float>(1u << 24);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since max - min can overflow int: from -2^31 to 2^31 - 1 the
    // span is 2^32 - 1.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(gen_() % span));
}

Vec3 Random::InsideUnitSphere() {
    // Redraws until the point falls inside the sphere, about half the cube, so the number of
    // values used varies.
    for (;;) {
        Vec3 p{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
