// A path on the navigation mesh: whether it reaches its target, and its corner points.
#pragma once
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // ends at the target
    PathPartial,   // ends at the reachable point closest to the target
    PathInvalid,   // no path: start or target is off the mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // From the start to the end of the path, including both.
    std::vector<Vec3> corners;
};

// Result of a nearest-point query.
struct NavMeshHit {
    bool hit = false;
    Vec3 position;
    float distance = 0.0f;
};

}  // namespace engine
