// Registers a meme's label object with the scene's label manager for as long as it exists.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class InfoObjectMeme : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> canvasTransform;

    // Faces the canvas horizontally toward `target`, without easing.
    void UpdateRotation(engine::Transform* target);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
