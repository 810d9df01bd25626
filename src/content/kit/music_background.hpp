// The background-music object that lives on through every scene: the first one of a World
// stays, any later one removes its whole object before it can start playing.
#pragma once
#include "engine/scene/behaviour.hpp"

namespace game {

class MusicBackground : public engine::Behaviour {
  public:
    // The surviving music object of `world`, or null before one woke (or once it is gone).
    static MusicBackground* instance(engine::World& world);

    void Awake() override;
};

}  // namespace game
