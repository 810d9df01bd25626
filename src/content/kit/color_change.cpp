// Shared material for one object, a private copy for the other.
#include "content/kit/color_change.hpp"

#include <memory>

#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace game {
namespace {

// Null for an empty reference as well as for an object without a mesh renderer, so either object
// can be left out.
engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* go = object.get();
    return go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void ColorChange::Start() {
    // Without a material both objects keep their own, and the copy below has something to
    // dereference.
    if (!sharedMaterial) return;
    if (engine::MeshRenderer* renderer = RendererOf(object1))
        renderer->sharedMaterial = sharedMaterial;
    if (engine::MeshRenderer* renderer = RendererOf(object2))
        renderer->sharedMaterial = std::make_shared<engine::Material>(*sharedMaterial);
}

}  // namespace game
