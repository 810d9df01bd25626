// A half-line: origin and unit direction (camera picking, physics ray casts).
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(d.Normalized()) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
