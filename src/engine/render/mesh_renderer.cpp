/*
 * Makes a renderer's own material on demand and reports its active state to the RenderRegistry.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {

Material& MeshRenderer::material() {
    MaterialRef mine = ownCopy_.lock();
    // Comparing with sharedMaterial catches a material assigned since: the old copy may still be
    // alive elsewhere.
    if (!mine || mine != sharedMaterial) {
        mine = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
        mine->name += " (Instance)";
        sharedMaterial = mine;
        ownCopy_ = mine;
    }
    return *mine;
}

void MeshRenderer::OnActiveChanged(bool active) { world().Service<RenderRegistry>().Track(*this, active); }

}  // namespace engine
