// The background-load queue and its hand-over to the World's scene load.
#include "engine/scene/scene_loading.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace engine {

SceneLoading::SceneLoading(World& world) : System(world) {
    world.sceneLoaded.push_back([this](int number) { OnSceneLoaded(number); });
}

std::shared_ptr<AsyncOperation> SceneLoading::LoadSceneAsync(int number) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = number;
    if (!world_.HasScene(number)) {
        world_.log().Error("Scene " + std::to_string(number) + " is not in the scene list");
        op->failed_ = true;
        return op;
    }
    queue_.push_back(op);
    return op;
}

void SceneLoading::BeginFrame() {
    if (queue_.empty()) return;
    AsyncOperation& op = *queue_.front();
    if (op.activating_) return;
    op.loaded_ = std::min(1.0f, op.loaded_ + 1.0f / static_cast<float>(std::max(framesToLoad, 1)));
    float fraction = op.loaded_;
    for (const auto& work : op.work_) fraction = std::min(fraction, std::clamp(work(), 0.0f, 1.0f));
    op.progress_ = std::max(op.progress_, 0.9f * fraction);
}

void SceneLoading::EndFrame() {
    if (queue_.empty()) return;
    AsyncOperation& op = *queue_.front();
    if (op.activating_ || op.progress_ < 0.9f || !op.allowSceneActivation) return;
    // The World defers a load asked for inside the frame until the frame ends.
    op.activating_ = true;
    world_.LoadScene(op.scene_);
}

void SceneLoading::OnSceneLoaded(int number) {
    if (queue_.empty()) return;
    auto op = queue_.front();
    if (!op->activating_) return;
    queue_.pop_front();
    if (op->scene_ != number) {
        // Another load took the end of that frame: this one will not happen.
        world_.log().Warning("Background load of scene " + std::to_string(op->scene_) +
                             " was overtaken by scene " + std::to_string(number));
        op->failed_ = true;
        return;
    }
    op->progress_ = 1.0f;
    op->done_ = true;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(World& world, int number) {
    return world.Service<SceneLoading>().LoadSceneAsync(number);
}

}  // namespace engine
