// A house marker that bobs up and down for ever.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class AnimePointHouse : public engine::Behaviour {
  public:
    float animationHeight = 0.5f;
    // One full cycle, up and back down.
    float animationDuration = 2.0f;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
