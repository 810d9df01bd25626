// A vertex of the renderer's blended colour stream (lines, particles, contact shadows).
#pragma once
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"

namespace engine {

struct ColorVertex {
    Vec3 position;
    Color color;
};

}  // namespace engine
