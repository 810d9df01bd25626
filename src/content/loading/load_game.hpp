// The loading screen: loads the main scene in the background, shows the percentage and lets
// the scene in once the load is all but complete.
#pragma once
#include <memory>
#include <string>

#include "engine/core/locale.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/scene_loading.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LoadGame : public engine::Behaviour {
  public:
    static constexpr int kMainScene = 1;

    // Optional.
    engine::Ref<engine::Text> txtLoad;

    // The progress line for a progress in [0, 1].
    static std::string LoadingText(float progress, const engine::Locale& locale);

    // The background load once started (for the screen's owner and tests).
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return operation_; }

    void Start() override;

  private:
    engine::Routine LoadMainSceneWithLoading();

    std::shared_ptr<engine::AsyncOperation> operation_;
};

}  // namespace game
