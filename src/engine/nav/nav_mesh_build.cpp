// Turning colliders' world-space shapes into bake input.
#include "engine/nav/nav_mesh_build.hpp"

#include <algorithm>

namespace engine {
namespace {

// Positive when o, a, b turn left, zero when they are in line: (0,0), (1,0), (1,1) gives 1.
float Cross2(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Monotone chain; a degenerate set gives what is left of it.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // Sorted by x, then y, as both passes below need.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    // Lower side, left to right. Popping on zero also drops duplicates and points along an edge,
    // so a box's eight corners, which fall in pairs on the ground, give four points.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Upper side, back from right to left; `lower` keeps this pass from popping points of the
    // finished lower side.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The last point repeats the first. Points all on one line end up as two, which callers reject
    // as a footprint.
    hull.resize(k - 1);
    return hull;
}

// The prism a box's corners stand in; no footprint when the box is flat in x or z.
NavMeshBuildInput::Volume Prism(const Vec3 (&corners)[8]) {
    NavMeshBuildInput::Volume v;
    std::vector<Vec2> ground;
    v.minY = v.maxY = corners[0].y;
    for (const Vec3& c : corners) {
        ground.push_back({c.x, c.z});
        v.minY = std::min(v.minY, c.y);
        v.maxY = std::max(v.maxY, c.y);
    }
    v.footprint = ConvexHull(std::move(ground));
    return v;
}

}  // namespace

// Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is {+x, -y, +z}. The face
// table in AddBox depends on this order.
void BoxCorners(Vec3 h, Vec3 (&out)[8]) {
    for (int i = 0; i < 8; ++i)
        out[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
}

void NavMeshBuildInput::AddTriangles(const std::vector<Vec3>& worldVertices,
                                     const std::vector<int>& triangleIndices, bool walkableSurface) {
    // Indices are local to this call and shifted past the vertices already present: with 100
    // there, index 2 becomes 102.
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(worldVertices.size());
    vertices.insert(vertices.end(), worldVertices.begin(), worldVertices.end());
    for (size_t t = 0; t + 2 < triangleIndices.size(); t += 3) {
        const int a = triangleIndices[t], b = triangleIndices[t + 1], c = triangleIndices[t + 2];
        // A triangle with an index out of range is skipped whole, which keeps one walkable flag
        // per stored triangle.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
        walkable.push_back(walkableSurface ? 1 : 0);
    }
}

void NavMeshBuildInput::AddBox(const Vec3 (&corners)[8], bool walkableTop) {
    // Quads by corner bits: -x, +x, -y, +y, -z, +z.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    Vec3 centre;
    for (const Vec3& c : corners) centre += c / 8.0f;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    for (const auto& f : kFaces) {
        for (int half = 0; half < 2; ++half) {
            // Splits the quad along its first diagonal: {0, 2, 6, 4} gives 0, 2, 6 and 0, 6, 4.
            int a = f[0], b = f[1 + half], c = f[2 + half];
            // Face outward whatever the transform did (a mirrored scale flips the winding).
            Vec3 n = Vec3::Cross(corners[b] - corners[a], corners[c] - corners[a]);
            Vec3 mid = (corners[a] + corners[b] + corners[c]) / 3.0f;
            if (Vec3::Dot(n, mid - centre) < 0) std::swap(b, c);
            indices.insert(indices.end(), {base + a, base + b, base + c});
            walkable.push_back(walkableTop ? 1 : 0);
        }
    }
    Volume v = Prism(corners);
    v.walkableTop = walkableTop;
    // A box without ground area still adds its triangles, but no solid.
    if (v.footprint.size() >= 3) solids.push_back(std::move(v));
}

// Adds a volume only, no triangles, so the doorway puts no surface of its own into the bake.
void NavMeshBuildInput::AddGate(const Vec3 (&corners)[8]) {
    Volume v = Prism(corners);
    if (v.footprint.size() >= 3) gates.push_back(std::move(v));
}

}  // namespace engine
