// The obstacle course's info panel: it only registers itself; its updates do nothing.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class UiInfo : public engine::Behaviour {
  public:
    // The panel of `world` that started last, or null.
    static UiInfo* Instance(engine::World& world);

    void UpdateSkin() {}
    void UpdateCoins() {}

    void Start() override;
};

}  // namespace game
