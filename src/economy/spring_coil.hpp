// A component left on the coil items' shop entries: two flags nothing reads and an operation
// that does nothing. Kept so scenes that carry it still load.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ManagerUI;

class SpringCoil : public engine::Behaviour {
  public:
    bool isCoilGravity = false;
    bool isCoilCombo = false;
    engine::Ref<ManagerUI> managerUI;

    void GetString();
};

}  // namespace game
