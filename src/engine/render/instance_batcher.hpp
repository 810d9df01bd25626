// See-through meshes merged into one instanced draw per mesh. Within a mesh the instances keep
// their far-to-near order, which is what blending needs where they overlap; meshes follow one
// another by their farthest instance. No GL here, so the grouping is testable without a window.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/render/render_list.hpp"

namespace engine {

struct InstanceBatch {
    PrimitiveMesh mesh;
    // Into the instance upload.
    size_t first = 0;
    size_t count = 0;
};

// Appends the instances of `sorted` (far to near) to `upload`, grouped by mesh, and one batch per
// mesh to `batches`, with offsets into `upload`.
void BatchByMesh(const std::vector<RenderList::Blended>& sorted, std::vector<MeshInstance>& upload,
                 std::vector<InstanceBatch>& batches);

}  // namespace engine
