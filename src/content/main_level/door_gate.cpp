/*
 * Ties the gate to the component's enabled state: switching the door off opens the doorway again.
 */
#include "content/main_level/door_gate.hpp"

#include "engine/nav/nav_mesh_gate.hpp"

namespace content {

void DoorGate::OnEnable() {
    if (engine::NavMeshGate* g = gate.get()) g->SetClosed(true);
}

void DoorGate::OnDisable() {
    if (engine::NavMeshGate* g = gate.get()) g->SetClosed(false);
}

}  // namespace content
