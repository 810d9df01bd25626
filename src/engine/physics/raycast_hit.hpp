// What a ray cast, line test or sweep reports about the first collider it touched.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    // Along the query's direction from its origin (for a sweep: how far the shape travelled).
    float distance = 0;
};

}  // namespace engine
