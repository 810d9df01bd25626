// The loading routine: progress over 0.9 is the whole load, since the engine holds a load at
// 0.9 while its activation is held back.
#include "content/loading/load_game.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/numbers.hpp"
#include "engine/scene/world.hpp"

namespace game {

std::string LoadGame::LoadingText(float progress, const engine::Locale& locale) {
    return "LOADING... " + engine::FormatNumber(progress * 100.0f, "0", locale) + "%";
}

void LoadGame::Start() {
    StartRoutine(LoadMainSceneWithLoading());
}

engine::Routine LoadGame::LoadMainSceneWithLoading() {
    operation_ = engine::LoadSceneAsync(world(), kMainScene);
    // Held by the routine too: the component goes with the loading scene.
    std::shared_ptr<engine::AsyncOperation> operation = operation_;
    operation->allowSceneActivation = false;
    // A load that can never finish (logged by the engine) would spin here for good.
    while (!operation->isDone() && !operation->failed()) {
        float progress = engine::mathf::Clamp01(operation->progress() / 0.9f);
        if (engine::Text* text = txtLoad.get())
            text->text = LoadingText(progress, world().locale());
        if (progress >= 0.99f) operation->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

}  // namespace game
