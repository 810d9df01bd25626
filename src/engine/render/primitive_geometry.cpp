/*
 * Builds vertex and index lists for five primitive shapes and reports their local bounds.
 * BuildPrimitive picks the shape and composes it from helpers that append to one
 * PrimitiveGeometry: flat faces for the box, a revolved profile for the round shapes, and discs
 * for the cylinder's caps. Helpers take their indices from the vertex count at the time of the
 * call, so several can follow one another into the same geometry. BoundsOf holds the extents as
 * constants, which have to be changed together with the shapes.
 */
#include "engine/render/primitive_geometry.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;
// Has to stay even: the capsule gives half of these rings to each hemisphere. With 13, half would
// be 6 and the top angle would reach 7/6 of 90 degrees, past the pole.
constexpr int kRings = 12;

// Returns the index of the vertex just appended, for use in the index list.
uint32_t Add(PrimitiveGeometry& g, Vec3 p, Vec3 n) {
    g.vertices.push_back({p, n});
    return static_cast<uint32_t>(g.vertices.size() - 1);
}

void Box(PrimitiveGeometry& g) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Faces share no vertices, because a corner needs a different normal on each of its three
    // faces: 24 vertices and 36 indices in all.
    for (Vec3 n : normals) {
        // Two axes spanning the face, chosen so that cross(u, v) = n.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        Vec3 v = Vec3::Cross(n, u);
        u = Vec3::Cross(v, n);
        Vec3 c = n * 0.5f;
        uint32_t a = Add(g, c - u * 0.5f - v * 0.5f, n);
        uint32_t b = Add(g, c + u * 0.5f - v * 0.5f, n);
        uint32_t cc = Add(g, c + u * 0.5f + v * 0.5f, n);
        uint32_t d = Add(g, c - u * 0.5f + v * 0.5f, n);
        g.indices.insert(g.indices.end(), {a, b, cc, a, cc, d});
    }
}

// A surface of revolution around y: `profile(t)` gives (radius, height, normal radial, normal y)
// for t from the bottom (0) to the top (1).
template <class F>
void Revolve(PrimitiveGeometry& g, int rings, F profile) {
    // Offsets the indices below past vertices already in the geometry.
    uint32_t base = static_cast<uint32_t>(g.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        auto [radius, y, nr, ny] = profile(t);
        // The last vertex of a ring repeats the first one's position, so s + 1 stays inside the
        // ring and the closing quad needs no wrap-around.
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / kSegments;
            float cx = std::cos(a), sz = std::sin(a);
            Add(g, {cx * radius, y, sz * radius}, Vec3{cx * nr, ny, sz * nr}.Normalized());
        }
    }
    const uint32_t row = kSegments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // With base 0, ring 1 and segment 2 give a = 27; a + 1 = 28 is its neighbour and a +
            // row = 52 lies on the ring above.
            uint32_t a = base + static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            // Angle grows from +x toward +z, which turns clockwise seen from above in a
            // left-handed frame; wind accordingly so the face points outward.
            g.indices.insert(g.indices.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
        }
}

// The rim gets its own vertices with a vertical normal, so the edge against a cylinder's side is
// shaded sharp.
void Disc(PrimitiveGeometry& g, float y, float radius, bool up) {
    Vec3 n{0, up ? 1.0f : -1.0f, 0};
    uint32_t centre = Add(g, {0, y, 0}, n);
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2 * kPi * static_cast<float>(s) / kSegments;
        Add(g, {std::cos(a) * radius, y, std::sin(a) * radius}, n);
    }
    for (uint32_t s = 0; s < kSegments; ++s) {
        uint32_t a = centre + 1 + s;
        if (up)
            g.indices.insert(g.indices.end(), {centre, a + 1, a});
        else
            g.indices.insert(g.indices.end(), {centre, a, a + 1});
    }
}

struct ProfilePoint {
    float radius, y, nr, ny;
};

}  // namespace

PrimitiveGeometry BuildPrimitive(PrimitiveMesh mesh) {
    PrimitiveGeometry g;
    switch (mesh) {
        case PrimitiveMesh::Box:
            Box(g);
            break;
        case PrimitiveMesh::Sphere:
            Revolve(g, kRings, [](float t) {
                // Latitude from -90 degrees at t = 0 to +90 at t = 1; the radius shrinks to about
                // zero at both ends, which closes the sphere.
                float phi = kPi * (t - 0.5f);
                return ProfilePoint{0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
            });
            break;
        case PrimitiveMesh::Capsule:
            // Two hemispheres of radius 0.5 joined by a 1 m tall side: 2 m in all.
            Revolve(g, kRings + 1, [](float t) {
                int half = kRings / 2;
                // Ring number from 0 to 13: rings 0 to 6 form the lower hemisphere and 7 to 13 the
                // upper. Both 6 and 7 lie on an equator, at y = -0.5 and 0.5, so the strip between
                // them is the straight side.
                float r = t * static_cast<float>(kRings + 1);
                if (r <= static_cast<float>(half)) {
                    float phi = kPi * 0.5f * (r / static_cast<float>(half) - 1.0f);
                    return ProfilePoint{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
                }
                float phi = kPi * 0.5f * ((r - static_cast<float>(half) - 1.0f) / static_cast<float>(half));
                return ProfilePoint{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
            });
            break;
        case PrimitiveMesh::Cylinder:
            Revolve(g, 1, [](float t) { return ProfilePoint{0.5f, 2 * t - 1, 1, 0}; });
            Disc(g, 1, 0.5f, true);
            Disc(g, -1, 0.5f, false);
            break;
        case PrimitiveMesh::Plane: {
            Vec3 n{0, 1, 0};
            uint32_t a = Add(g, {-5, 0, -5}, n);
            uint32_t b = Add(g, {5, 0, -5}, n);
            uint32_t c = Add(g, {5, 0, 5}, n);
            uint32_t d = Add(g, {-5, 0, 5}, n);
            // Only the upper side has triangles, so back-face culling hides the plane from below.
            g.indices.insert(g.indices.end(), {a, d, c, a, c, b});
            break;
        }
    }
    PrimitiveBounds b = BoundsOf(mesh);
    g.boundsMin = b.min;
    g.boundsMax = b.max;
    return g;
}

PrimitiveBounds BoundsOf(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Sphere: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder: return {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
        case PrimitiveMesh::Plane: return {{-5, 0, -5}, {5, 0, 5}};
    }
    return {};
}

}  // namespace engine
