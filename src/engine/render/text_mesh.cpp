#include "engine/render/text_mesh.hpp"

#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void TextMesh::OnActiveChanged(bool active) {
    auto& registry = world().Service<RenderRegistry>();
    if (active)
        registry.Add(*this);
    else
        registry.Remove(*this);
}

}  // namespace engine
