// The coverage of an object's opaque meshes seen through a view-projection matrix, rasterised
// on the CPU into a square mask, so figures can be compared without a window.
#pragma once
#include <vector>

#include "engine/core/mat4.hpp"

namespace engine {
class Transform;
}

struct SilhouetteMask {
    int size = 0;
    std::vector<bool> covered;

    int Area() const;
    // Intersection over union; 0 when both are empty.
    static float IoU(const SilhouetteMask& a, const SilhouetteMask& b);
};

// See-through meshes (glows, beams) are left out: they do not make the outline.
SilhouetteMask RenderSilhouette(const engine::Transform& root, const engine::Mat4& viewProj,
                                int size);
