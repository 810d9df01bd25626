/*
 * Groups instances with a counting sort: one pass counts them and opens a batch at each mesh's
 * first appearance, the next copies them into place. Both passes walk the input in order, so the
 * order within a mesh survives.
 */
#include "engine/render/instance_batcher.hpp"

#include <array>

namespace engine {

void BatchByMesh(const std::vector<RenderList::Blended>& sorted, std::vector<MeshInstance>& upload,
                 std::vector<InstanceBatch>& batches) {
    constexpr size_t kKinds = std::tuple_size_v<decltype(RenderList::opaque)>;
    std::array<size_t, kKinds> count{};
    std::array<int, kKinds> order;
    order.fill(-1);
    size_t firstBatch = batches.size();
    for (const auto& b : sorted) {
        auto kind = static_cast<size_t>(b.mesh);
        if (count[kind]++ == 0) {
            order[kind] = static_cast<int>(batches.size() - firstBatch);
            batches.push_back({b.mesh, 0, 0});
        }
    }
    size_t at = upload.size();
    for (size_t i = firstBatch; i < batches.size(); ++i) {
        InstanceBatch& batch = batches[i];
        batch.first = at;
        at += count[static_cast<size_t>(batch.mesh)];
    }
    upload.resize(at);
    for (const auto& b : sorted) {
        // count restarts at 0 and doubles as the write cursor: Box, Sphere, Box into an empty
        // upload land at 0, 2 and 1.
        InstanceBatch& batch = batches[firstBatch + static_cast<size_t>(order[static_cast<size_t>(b.mesh)])];
        upload[batch.first + batch.count++] = b.instance;
    }
}

}  // namespace engine
