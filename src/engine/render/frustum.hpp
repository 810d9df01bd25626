// The six planes of what a camera sees, for skipping objects that cannot appear on screen.
#pragma once
#include <array>

#include "engine/core/mat4.hpp"
#include "engine/core/vec.hpp"

namespace engine {

struct Plane {
    Vec3 normal;  // pointing into the visible side
    float distance = 0;
    float SignedDistance(Vec3 p) const { return Vec3::Dot(normal, p) + distance; }
};

class Frustum {
public:
    // From projection * view (clip = viewProjection * world point, depth in [-1, 1]).
    explicit Frustum(const Mat4& viewProjection);

    bool IntersectsSphere(Vec3 centre, float radius) const;
    const std::array<Plane, 6>& planes() const { return planes_; }

private:
    std::array<Plane, 6> planes_;
};

}  // namespace engine
