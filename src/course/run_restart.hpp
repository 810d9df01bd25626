// A fallen player can start again from the last safe platform it reached instead of the whole
// course: safe platforms report the player landing on them, and the game-over panel's
// "try again" brings it back there.
#pragma once
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class DeadZone;
class ThirdPersonController;

class RunRestart : public engine::Behaviour {
  public:
    engine::Ref<ThirdPersonController> Player;
    // Every zone that can end the run.
    std::vector<engine::Ref<DeadZone>> zones;
    engine::Ref<engine::GameObject> panelGameOver;
    // The run's menu button, hidden by a zone.
    engine::Ref<engine::GameObject> btnTab;
    // The panel's "try again" button: shown with the zone's own buttons.
    engine::Ref<engine::GameObject> btnContinue;

    // Where the run starts again: the top of the last safe platform reached.
    engine::Vec3 lastPoint;

    void Reach(engine::Vec3 point) { lastPoint = point; }
    // Brings the player back on `lastPoint`, in control and visible; does nothing unless a zone
    // has ended the run.
    void ContinueFromLast();

    void Update() override;
};

// On a safe platform's top trigger: the player landing there moves the restart point to it.
class CourseCheckpoint : public engine::Behaviour {
  public:
    engine::Ref<RunRestart> keeper;
    engine::Vec3 point;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
