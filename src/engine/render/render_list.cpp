/*
 * Sorts a registry's mesh renderers into the lists one camera draws from. CollectMeshes drops the
 * disabled, materialless and masked-out ones, tests the rest against the view frustum, and files
 * the survivors as on-top, blended or opaque. It clears the output first, so a RenderList can be
 * reused between cameras.
 */
#include "engine/render/render_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/primitive_geometry.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

int RenderList::visible() const {
    size_t n = blended.size() + onTop.size();
    for (const auto& list : opaque) n += list.size();
    return static_cast<int>(n);
}

void RenderList::Clear() {
    for (auto& list : opaque) list.clear();
    blended.clear();
    onTop.clear();
    culled = 0;
}

void CollectMeshes(const RenderRegistry& registry, const Camera& camera, RenderList& out) {
    out.Clear();
    Frustum frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
    Vec3 eye = camera.transform().position();
    for (const MeshRenderer* r : registry.meshes()) {
        if (!r->visible() || !r->sharedMaterial) continue;
        // Only the low five bits of the layer count, which keeps the shift in range: layer 33
        // tests bit 1.
        if (!(camera.cullingMask & (1u << (r->gameObject().layer & 31)))) continue;
        const Transform& t = r->transform();
        Vec3 scale = t.lossyScale();
        Mat4 model = Mat4::TRS(t.position(), t.rotation(), scale);
        // A bounding sphere around the local box, grown by the largest scale.
        PrimitiveBounds b = BoundsOf(r->mesh);
        Vec3 centre = model.MultiplyPoint3x4((b.min + b.max) * 0.5f);
        // The largest scale keeps the sphere around the box under uneven scaling: a unit box
        // scaled (1, 2, 1) gets 0.866 * 2 = 1.73. Absolute values handle mirrored objects.
        float radius = ((b.max - b.min) * 0.5f).Magnitude() *
                       std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        if (!frustum.IntersectsSphere(centre, radius)) {
            ++out.culled;
            continue;
        }
        MeshInstance instance{model, r->sharedMaterial->color};
        // Tested before alpha, so a see-through on-top mesh lands in one list only.
        if (r->drawOnTop)
            out.onTop.push_back({r->mesh, instance, (centre - eye).SqrMagnitude()});
        else if (instance.color.a < 0.999f)
            out.blended.push_back({r->mesh, instance, (centre - eye).SqrMagnitude()});
        else
            out.opaque[static_cast<size_t>(r->mesh)].push_back(instance);
    }
    auto farFirst = [](const auto& a, const auto& b) { return a.depth > b.depth; };
    std::sort(out.blended.begin(), out.blended.end(), farFirst);
    std::sort(out.onTop.begin(), out.onTop.end(), farFirst);
}

}  // namespace engine
