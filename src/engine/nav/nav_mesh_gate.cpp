/*
 * Passes a doorway's open or closed state to the mesh that owns it; with no owner, only the flag
 * changes, and repeating the same state does nothing.
 */
#include "engine/nav/nav_mesh_gate.hpp"

#include "engine/nav/nav_mesh.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void NavMeshGate::SetClosed(bool closed) {
    if (closed == closed_) return;
    closed_ = closed;
    if (owner_) owner_->ApplyGate(*this, true);
}

void NavMeshGate::OnActiveChanged(bool active) {
    if (active) {
        world().Service<NavMesh>().RegisterGate(*this);
    } else if (owner_) {
        owner_->UnregisterGate(*this);
    }
}

void NavMeshGate::OnDetach() {
    if (owner_) owner_->UnregisterGate(*this);
}

}  // namespace engine
