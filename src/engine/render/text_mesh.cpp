/*
 * Tells the world's RenderRegistry when a label becomes active or inactive.
 */
#include "engine/render/text_mesh.hpp"

#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void TextMesh::OnActiveChanged(bool active) { world().Service<RenderRegistry>().Track(*this, active); }

}  // namespace engine
