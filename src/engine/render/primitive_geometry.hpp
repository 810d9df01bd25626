// The triangles of the primitive meshes, built on the CPU once and uploaded by the renderer.
// Triangles wind so that cross(b - a, c - a) points out of the surface.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct PrimitiveGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Local bounds, for culling.
    Vec3 boundsMin;
    Vec3 boundsMax;
};

PrimitiveGeometry BuildPrimitive(PrimitiveMesh mesh);

struct PrimitiveBounds {
    Vec3 min;
    Vec3 max;
};
// The same bounds as the built geometry, without building it.
PrimitiveBounds BoundsOf(PrimitiveMesh mesh);

}  // namespace engine
