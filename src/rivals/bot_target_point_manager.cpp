/*
 * Takes in memes of other owners that enter the house's trigger, and separately keeps a table of
 * which slot point holds which object. Both maps share the point object's handle as key and are
 * written together, so flag and occupant stay in step. GetFreePoint only chooses a point: the
 * caller must follow with OccupyPoint, or the next search returns the same one. The trigger leaves
 * the table alone and hands the seating to MovingObject.
 */
#include "rivals/bot_target_point_manager.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"

namespace game {

void BotTargetPointManager::Start() {
    for (const auto& ref : points) {
        if (engine::Transform* point = ref.get()) {
            pointOccupancy[point->gameObject().handle()] = false;
            occupiedObjects[point->gameObject().handle()] = nullptr;
        }
    }
}

// Null is rejected first, since an empty reference in the list would otherwise match it.
bool BotTargetPointManager::IsOwnPoint(const engine::Transform* point) const {
    return point && std::any_of(points.begin(), points.end(),
                                [point](const auto& ref) { return ref.get() == point; });
}

engine::Transform* BotTargetPointManager::GetFreePoint(MovingObject* /*requestingObject*/) {
    engine::Transform* first = nullptr;
    for (const auto& ref : points) {
        engine::Transform* point = ref.get();
        if (!point) continue;
        if (!first) first = point;
        auto it = pointOccupancy.find(point->gameObject().handle());
        // A point never marked (the list read before start) counts as free.
        if (it == pointOccupancy.end() || !it->second) return point;
    }
    if (!first) return nullptr;

    // Never refuse: the first point's occupant makes room.
    engine::Handle key = first->gameObject().handle();
    // With three points all taken, a fourth request destroys the occupant of the first and returns
    // that point. An occupant already gone leaves nothing to destroy, and the point is simply
    // freed.
    if (engine::GameObject* occupant = occupiedObjects[key].get()) world().Destroy(occupant);
    pointOccupancy[key] = false;
    occupiedObjects[key] = nullptr;
    return first;
}

void BotTargetPointManager::OccupyPoint(engine::Transform* point,
                                        engine::GameObject* occupyingObject) {
    // Points of other houses are ignored, so they never gain an entry in the maps.
    if (!IsOwnPoint(point)) return;
    pointOccupancy[point->gameObject().handle()] = true;
    occupiedObjects[point->gameObject().handle()] = occupyingObject;
}

void BotTargetPointManager::ReleasePoint(engine::Transform* point) {
    if (!IsOwnPoint(point)) return;
    pointOccupancy[point->gameObject().handle()] = false;
    occupiedObjects[point->gameObject().handle()] = nullptr;
}

void BotTargetPointManager::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // The tag is read from the collider's own object, while the MovingObject may sit on a parent.
    if (object.tag != MovingObject::kTagTransit) return;
    MovingObject* unit = object.GetComponentInParent<MovingObject>();
    // Whoever carries it, and wherever it was headed: a meme of another owner stays here.
    if (unit && unit->numPersonMeme != numHousePerson)
        unit->StealHouse(&transform(), numHousePerson);
}

}  // namespace game
