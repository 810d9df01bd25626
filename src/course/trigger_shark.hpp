// The patrolling hazard: it turns toward and moves onto each of six waypoints in turn, at
// `speed` units per second, and loops.
#pragma once
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class TriggerShark : public engine::Behaviour {
  public:
    // The index wraps here.
    static constexpr int kPointCount = 6;

    engine::Ref<engine::Transform> shark;
    std::vector<engine::Ref<engine::Transform>> points;
    // The waypoint it heads for.
    int numberPoint = 0;
    // Units per second, and the factor of the turn's interpolation per second.
    float speed = 6.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
