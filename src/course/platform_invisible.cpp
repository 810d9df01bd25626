// Each landing of the player starts its own drop; nothing here brings the platform back.
#include "course/platform_invisible.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

void PlatformInvisible::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    StartRoutine(Invis());
}

engine::Routine PlatformInvisible::Invis() {
    co_await engine::WaitSeconds{kDropSeconds};
    if (engine::Collider* c = objCol.get()) c->SetEnabled(false);
    if (engine::MeshRenderer* m = objMesh.get()) m->SetEnabled(false);
}

}  // namespace game
