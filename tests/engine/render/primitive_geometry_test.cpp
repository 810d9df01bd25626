// Primitive meshes: every triangle faces out (so back faces can be culled), normals agree with
// the faces, and the bounds hold every vertex.
#include <gtest/gtest.h>

#include "engine/render/primitive_geometry.hpp"

using namespace engine;

TEST(PrimitiveGeometryTest, TrianglesFaceOutAndBoundsHoldTheMesh) {
    struct Case {
        PrimitiveMesh mesh;
        const char* name;
        // Half sizes around the origin: the capsule and cylinder are 2 high, the plane is 10 by 10
        // and flat.
        Vec3 extent;
    };
    const Case cases[] = {
        {PrimitiveMesh::Box, "box", {0.5f, 0.5f, 0.5f}},
        {PrimitiveMesh::Sphere, "sphere", {0.5f, 0.5f, 0.5f}},
        {PrimitiveMesh::Capsule, "capsule", {0.5f, 1, 0.5f}},
        {PrimitiveMesh::Cylinder, "cylinder", {0.5f, 1, 0.5f}},
        {PrimitiveMesh::Plane, "plane", {5, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrimitiveGeometry g = BuildPrimitive(c.mesh);
        ASSERT_FALSE(g.indices.empty());
        // Keeps the i + 1 and i + 2 reads below inside the index list.
        ASSERT_EQ(g.indices.size() % 3, 0u);
        EXPECT_EQ(g.boundsMax, c.extent);
        EXPECT_EQ(g.boundsMin, -c.extent);
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const auto& v : g.vertices) {
            lo = Vec3::Min(lo, v.position);
            hi = Vec3::Max(hi, v.position);
            EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
        }
        // Equality, not containment: the stated bounds must be tight, with a vertex reaching each
        // side.
        EXPECT_EQ(lo, g.boundsMin);
        EXPECT_EQ(hi, g.boundsMax);

        int inward = 0, disagreeing = 0;
        for (size_t i = 0; i < g.indices.size(); i += 3) {
            const MeshVertex& a = g.vertices[g.indices[i]];
            const MeshVertex& b = g.vertices[g.indices[i + 1]];
            const MeshVertex& d = g.vertices[g.indices[i + 2]];
            // The winding order gives this normal its direction; swapping b and d would flip it.
            // Its length is twice the triangle's area.
            Vec3 n = Vec3::Cross(b.position - a.position, d.position - a.position);
            if (n.SqrMagnitude() < 1e-12f) continue;  // the poles' slivers
            Vec3 centroid = (a.position + b.position + d.position) / 3.0f;
            // The solids are convex and centred on the origin, so the direction to a triangle's
            // centroid points outward. The plane's centroids lie at y = 0, at right angles to its
            // normal, and the dot product would be 0, so it is tested against up instead.
            Vec3 out = c.mesh == PrimitiveMesh::Plane ? Vec3::Up() : centroid;
            if (Vec3::Dot(n, out) <= 0) ++inward;
            if (Vec3::Dot(n, a.normal + b.normal + d.normal) <= 0) ++disagreeing;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(disagreeing, 0);
    }
}
