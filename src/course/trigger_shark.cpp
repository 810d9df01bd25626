// The hazard's frame: turn, move without overshooting, advance on arrival. A patrol of fewer
// than six waypoints loops over those it has; an index outside the loop starts it again at 0.
#include "course/trigger_shark.hpp"

#include <algorithm>

#include "engine/core/quat.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TriggerShark::Start() {
    if (engine::Transform* s = shark.get()) shark = &s->gameObject().transform();
}

void TriggerShark::Update() {
    engine::Transform* s = shark.get();
    const int count = std::min(kPointCount, static_cast<int>(points.size()));
    if (!s || count == 0) return;
    if (numberPoint < 0 || numberPoint >= count) numberPoint = 0;
    engine::Transform* target = points[static_cast<size_t>(numberPoint)].get();
    if (!target) return;

    const float step = speed * world().time().deltaTime;
    const engine::Vec3 to = target->position() - s->position();
    // Standing on the waypoint gives no heading; turning toward identity would be a twitch.
    if (to.SqrMagnitude() > 0.0f)
        s->SetRotation(engine::Quat::Lerp(s->rotation(), engine::Quat::LookRotation(to), step));
    s->SetPosition(engine::Vec3::MoveTowards(s->position(), target->position(), step));

    // Vec3 equality: squared distance below 1e-10.
    if (s->position() == target->position()) ++numberPoint;
    if (numberPoint == count) numberPoint = 0;
}

}  // namespace game
