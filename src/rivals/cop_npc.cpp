#include "rivals/cop_npc.hpp"

#include <string>

#include "engine/core/vec.hpp"
#include "engine/scene/world.hpp"

namespace game {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

void CopNPC::Update() {
    // A scene whose first target or loop end lies outside the waypoints would index past
    // them: start the loop over instead, and say so once.
    if (point < 0 || point >= static_cast<int>(points.size())) {
        if (points.empty()) return;
        if (!warnedBadIndex_) {
            world().log().Warning("CopNPC " + gameObject().name + ": waypoint " +
                                  std::to_string(point) + " of " + std::to_string(points.size()) +
                                  " does not exist; back to 0");
            warnedBadIndex_ = true;
        }
        point = 0;
    }
    Transform* waypoint = points[point].get();
    if (!waypoint) return;

    float dt = world().time().deltaTime;
    Transform& car = transform();
    Vec3 next = Vec3::MoveTowards(car.position(), waypoint->position(), speed * dt);
    car.SetPosition(next);
    if (Vec3::Distance(next, waypoint->position()) < kArriveDistance) {
        posSave = waypoint->rotation();
        ++point;
    }
    car.SetRotation(Quat::Lerp(car.rotation(), posSave, speed * dt));
    if (point > limitPoint) point = 0;
}

}  // namespace game
