// A platform that drops away a second after the player lands on it, and stays gone.
#pragma once
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class MeshRenderer;
}

namespace game {

class PlatformInvisible : public engine::Behaviour {
  public:
    static constexpr float kDropSeconds = 1.0f;

    // The solid collider the player stands on, not the trigger that sees it land.
    engine::Ref<engine::Collider> objCol;
    engine::Ref<engine::MeshRenderer> objMesh;

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine Invis();
};

}  // namespace game
