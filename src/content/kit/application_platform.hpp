// Holds the obstacle course's platform-specific UI objects for the scene; it has no behaviour.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class ApplicationPlatform : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> uiE;
    engine::Ref<engine::GameObject> btnPause;
    engine::Ref<engine::GameObject> imageAdsGame;
};

}  // namespace game
