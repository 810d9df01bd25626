// What one camera sees of a World's mesh renderers this frame: opaque instances grouped by
// primitive, see-through ones sorted far to near, and how many were culled. No GL here, so
// culling is testable without a window.
#pragma once
#include <array>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/mat4.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {

class Camera;
class RenderRegistry;

struct MeshInstance {
    Mat4 model;
    Color color;
};

struct RenderList {
    struct Blended {
        PrimitiveMesh mesh;
        MeshInstance instance;
        float depth;  // squared distance from the camera
    };
    std::array<std::vector<MeshInstance>, 5> opaque;
    std::vector<Blended> blended;
    // Drawn last over everything, far to near.
    std::vector<Blended> onTop;
    int culled = 0;

    int visible() const;
    void Clear();
};

// Keeps the renderers that are visible, in the camera's culling mask and inside its view.
void CollectMeshes(const RenderRegistry& registry, const Camera& camera, RenderList& out);

}  // namespace engine
