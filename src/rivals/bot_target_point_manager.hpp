// A rival house's intake: its trigger seats any carried meme of another owner in this house.
// It also keeps a slot list of its own whose full search evicts the first slot's occupant.
#pragma once
#include <map>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class MovingObject;

class BotTargetPointManager : public engine::Behaviour {
  public:
    // Slots are keyed by their object's handle, so a destroyed slot never aliases a new one.
    using SlotKey = engine::Handle;

    // Configuration: the slot points, in order, fixed after start; the house's person number.
    std::vector<engine::Ref<engine::Transform>> points;
    int numHousePerson = 0;

    // State, filled at start for every point.
    std::map<SlotKey, bool> pointOccupancy;
    std::map<SlotKey, engine::Ref<engine::GameObject>> occupiedObjects;

    // The first free point; when all are taken, the first point after destroying its occupant.
    // Null with no points. `requestingObject` is accepted for symmetry with the house base.
    engine::Transform* GetFreePoint(MovingObject* requestingObject);
    void OccupyPoint(engine::Transform* point, engine::GameObject* occupyingObject);
    void ReleasePoint(engine::Transform* point);
    void MemeSearch() {}

    bool IsOwnPoint(const engine::Transform* point) const;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
