// Fills a bar from the loading screen's background load, beside its percentage line.
#pragma once
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Image;
}

namespace game {
class LoadGame;
}

namespace content {

class LoadingBar : public engine::Behaviour {
  public:
    engine::Ref<game::LoadGame> loader;
    engine::Ref<engine::Image> fill;

    void Update() override;
};

}  // namespace content
