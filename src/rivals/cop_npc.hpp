// The cop car: drives its own object around a fixed loop of waypoints at constant speed,
// turning smoothly into each passed waypoint's orientation. Scenery only; it reacts to nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/quat.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class CopNPC : public engine::Behaviour {
  public:
    // Closer than this to its waypoint, the car takes the next one.
    static constexpr float kArriveDistance = 0.3f;

    // Configuration: the waypoints in driving order, the first target, the last index of the
    // loop (must be below the number of waypoints), and both the driving speed (units per
    // second) and the turning rate (share of the remaining turn per second).
    std::vector<engine::Ref<engine::Transform>> points;
    int point = 0;
    std::int8_t limitPoint = 0;
    float speed = 0.0f;

    // The orientation the car is turning toward.
    engine::Quat posSave = engine::Quat::Identity();

    void Update() override;

  private:
    bool warnedBadIndex_ = false;
};

}  // namespace game
