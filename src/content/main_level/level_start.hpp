// The main level's first steps once the houses have been dealt to their spots (its Start runs
// right after the deal's, before anything else of the level starts): every bot goes to its
// house, the camera turns to look out of the player's, and the navigation mesh is baked around
// the walls where they now stand.
#pragma once
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace engine {
class OrbitRig;
}

namespace content {

class LevelStart : public engine::Behaviour {
  public:
    // Each bot and the point it starts from.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>>> bots;
    bool bakeNavMesh = false;
    // The camera starts behind the player, looking the way its home faces.
    engine::Ref<engine::OrbitRig> rig;
    engine::Ref<engine::Transform> rigFacing;

    void Start() override;
};

}  // namespace content
