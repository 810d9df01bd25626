// The house a meme walks to and sits in, as the meme sees it: a slot to take and give back.
// The base implements it, so the road needs nothing of the economy.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class MovingObject;

class MemeHome : public engine::Behaviour {
  public:
    // The requesting unit's own slot if it still has one here, else a free one; null when none.
    virtual engine::Transform* GetFreePoint(MovingObject* requestingObject) = 0;
    virtual void OccupyPoint(engine::Transform* point, engine::GameObject* occupyingObject) = 0;
    virtual void ReleasePoint(engine::Transform* point) = 0;
};

}  // namespace game
