// See-through meshes in one draw per mesh: nothing lost or doubled, far-to-near kept within a
// mesh, and the offsets pointing past what was uploaded before.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/instance_batcher.hpp"

using namespace engine;

namespace {

// One letter per instance (b box, s sphere, c cylinder), far to near; each instance's colour
// carries its place in that order.
std::vector<RenderList::Blended> Sorted(const std::string& meshes) {
    std::vector<RenderList::Blended> out;
    for (size_t i = 0; i < meshes.size(); ++i) {
        PrimitiveMesh m = meshes[i] == 'b' ? PrimitiveMesh::Box
                        : meshes[i] == 's' ? PrimitiveMesh::Sphere
                                           : PrimitiveMesh::Cylinder;
        out.push_back({m, {Mat4{}, Color{float(i), 0, 0, 0.5f}}, float(meshes.size() - i)});
    }
    return out;
}

}  // namespace

TEST(InstanceBatcher, OneBatchPerMeshInOrderOfItsFarthestInstance) {
    struct Case {
        std::string meshes;
        size_t before;  // instances uploaded ahead (the opaque ones)
        std::string batches;  // mesh letter and count of each batch
        std::string order;    // the upload after `before`, as places in the sorted list
    };
    const Case cases[] = {
        {"", 3, "", ""},
        {"s", 0, "s1", "0"},
        {"sss", 2, "s3", "012"},
        {"sbsbs", 4, "s3b2", "02413"},
        {"bscsb", 1, "b2s2c1", "04132"},
    };
    for (const Case& c : cases) {
        std::vector<MeshInstance> upload(c.before);
        std::vector<InstanceBatch> batches;
        BatchByMesh(Sorted(c.meshes), upload, batches);
        std::string got, order;
        size_t next = c.before;
        for (const InstanceBatch& b : batches) {
            got += b.mesh == PrimitiveMesh::Box ? 'b' : b.mesh == PrimitiveMesh::Sphere ? 's' : 'c';
            got += std::to_string(b.count);
            EXPECT_EQ(b.first, next) << c.meshes;
            next += b.count;
        }
        ASSERT_EQ(upload.size(), c.before + c.meshes.size()) << c.meshes;
        for (size_t i = c.before; i < upload.size(); ++i) order += std::to_string(int(upload[i].color.r));
        EXPECT_EQ(got, c.batches) << c.meshes;
        EXPECT_EQ(order, c.order) << c.meshes;
    }
}
