// Keeps a house's doorway on the navigation mesh closed while its door stands: bots plan around
// a shut door instead of walking through it.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class NavMeshGate;
}

namespace content {

class DoorGate : public engine::Behaviour {
  public:
    engine::Ref<engine::NavMeshGate> gate;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace content
