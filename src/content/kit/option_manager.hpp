// Scene options of the obstacle course: change level, and forget a level's progress.
#pragma once
#include <string_view>

#include "engine/scene/behaviour.hpp"

namespace game {

class OptionManager : public engine::Behaviour {
  public:
    // Loads scene number `level` at once, replacing the current scene.
    void LevelChange(int level);
    // Progress of both levels.
    void SaveDetele();
    void RestartLvl1();
    void RestartLvl2();

    // "SaveDetele", "RestartLvl1", "RestartLvl2" for scene bindings.
    bool Invoke(std::string_view operation) override;

    // Undoes a pause that was still on when the last scene was left.
    void Start() override;
};

}  // namespace game
