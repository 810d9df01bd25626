// Gives one object a material shared with the scene and another its own copy of it, so a later
// change to the shared material shows on the first only.
#pragma once
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ColorChange : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> object1;
    engine::Ref<engine::GameObject> object2;
    engine::MaterialRef sharedMaterial;

    void Start() override;
};

}  // namespace game
