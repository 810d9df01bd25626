// World axis-aligned box: what a collider covers, and the broadphase's unit of overlap.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

struct Bounds {
    Vec3 min, max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
               p.z <= max.z;
    }
    // Edges count: a box ending at x = 1 meets one starting at x = 1.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // Only ever grows the box; a point already inside changes nothing.
    void Encapsulate(Vec3 p) {
        min = Vec3::Min(min, p);
        max = Vec3::Max(max, p);
    }
    // Moves every face, so each side grows by twice the amount: 0.5 makes a box 1 wide 2 wide.
    void Expand(float amount) {
        min -= Vec3{amount, amount, amount};
        max += Vec3{amount, amount, amount};
    }
};

}  // namespace engine
