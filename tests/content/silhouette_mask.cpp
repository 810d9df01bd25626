/*
 * Draws the opaque shapes of an object tree as a square yes-or-no image and measures how far two
 * such images agree. RenderSilhouette starts from an empty mask and walks the tree from the root,
 * projecting each visible mesh to pixels and filling its triangles. Pixels are only ever switched
 * on, so the drawing order does not matter and no depth is kept. The walk shares one set of
 * primitive meshes, so each kind is built once per call.
 */
#include "silhouette_mask.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/primitive_geometry.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

using engine::Vec3;

namespace {

struct Point {
    float x, y;
};

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point lies, and 0 means on it.
float Edge(Point a, Point b, Point p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void Fill(SilhouetteMask& mask, Point a, Point b, Point c) {
    float area = Edge(a, b, c);
    // A triangle seen edge-on covers nothing, and its area is the divisor below.
    if (std::fabs(area) < 1e-9f) return;
    // The bounding box is cut to the image, which keeps the index into covered in range. For a
    // triangle wholly outside, the loops do not run.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(mask.size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(mask.size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Point p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // back faces fill too. For (0,0), (2,0), (0,2) the area is 4: pixel (0,0) gets 0.5,
            // 0.25, 0.25 and is covered, while pixel (1,1) gets a first weight of -0.5 and is not.
            float w0 = Edge(b, c, p) / area, w1 = Edge(c, a, p) / area, w2 = Edge(a, b, p) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0)
                mask.covered[static_cast<size_t>(y * mask.size + x)] = true;
        }
}

void Walk(const engine::Transform& t, const engine::Mat4& viewProj, SilhouetteMask& mask,
          std::array<engine::PrimitiveGeometry, 5>& meshes) {
    // Leaves out the whole branch below. An object that merely has no opaque renderer is skipped
    // itself, but its children are still visited.
    if (!t.gameObject().activeInHierarchy()) return;
    const auto* r = t.gameObject().GetComponent<engine::MeshRenderer>();
    if (r && r->visible() && r->sharedMaterial && r->sharedMaterial->color.a >= 0.999f) {
        auto& geometry = meshes[static_cast<size_t>(r->mesh)];
        // The mesh kind serves as the index, so its value must stay below the array's 5 entries.
        if (geometry.vertices.empty()) geometry = engine::BuildPrimitive(r->mesh);
        engine::Mat4 mvp = viewProj * engine::Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
        std::vector<Point> screen;
        screen.reserve(geometry.vertices.size());
        float half = static_cast<float>(mask.size) * 0.5f;
        for (const auto& v : geometry.vertices) {
            Vec3 ndc = mvp.MultiplyPoint(v.position);
            // Maps -1..1 to 0..size: with a size of 64, 0 lands on 32. Y is not flipped, so row 0
            // is the bottom of the view.
            screen.push_back({(ndc.x + 1) * half, (ndc.y + 1) * half});
        }
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3)
            Fill(mask, screen[geometry.indices[i]], screen[geometry.indices[i + 1]],
                 screen[geometry.indices[i + 2]]);
    }
    for (const engine::Transform* child : t.children()) Walk(*child, viewProj, mask, meshes);
}

}  // namespace

int SilhouetteMask::Area() const {
    return static_cast<int>(std::count(covered.begin(), covered.end(), true));
}

float SilhouetteMask::IoU(const SilhouetteMask& a, const SilhouetteMask& b) {
    int both = 0, either = 0;
    // Pixels are paired by index, so the figure means something only for masks of the same size.
    for (size_t i = 0; i < a.covered.size() && i < b.covered.size(); ++i) {
        both += a.covered[i] && b.covered[i];
        either += a.covered[i] || b.covered[i];
    }
    // Two empty masks give 0, not a perfect match. With 3 shared pixels out of 6 covered in
    // either, the result is 0.5.
    return either == 0 ? 0.0f : static_cast<float>(both) / static_cast<float>(either);
}

SilhouetteMask RenderSilhouette(const engine::Transform& root, const engine::Mat4& viewProj,
                                int size) {
    SilhouetteMask mask{size, std::vector<bool>(static_cast<size_t>(size * size), false)};
    std::array<engine::PrimitiveGeometry, 5> meshes;
    Walk(root, viewProj, mask, meshes);
    return mask;
}
