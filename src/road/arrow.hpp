// A guide line drawn from one object to another, following both as they move.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class LineRenderer;
}

namespace game {

class Arrow : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> startObject;
    engine::Ref<engine::GameObject> endObject;
    // Taken from the arrow's own object at start.
    engine::Ref<engine::LineRenderer> lineRenderer;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
