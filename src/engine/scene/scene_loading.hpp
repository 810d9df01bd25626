// Loading a scene in the background: progress climbs over a few frames to 0.9 and holds there
// while activation is held back; once allowed, the scene replaces the current one at the end
// of the frame and the operation is done.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/system.hpp"

namespace engine {

class AsyncOperation {
  public:
    // 0 to 0.9 while loading, 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int sceneNumber() const { return scene_; }
    // True when the scene number was not in the list: it never completes.
    bool failed() const { return failed_; }

    // False holds the finished load at 0.9 until set true.
    bool allowSceneActivation = true;

    // Further work the load waits for before it reports 0.9 (a navigation bake, say): each
    // source returns its own fraction done in [0, 1].
    void AddWork(std::function<float()> fractionDone) { work_.push_back(std::move(fractionDone)); }

  private:
    friend class SceneLoading;
    int scene_ = -1;
    float loaded_ = 0;  // own part, 0 to 1
    float progress_ = 0;
    bool activating_ = false;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<float()>> work_;
};

class SceneLoading : public System {
  public:
    explicit SceneLoading(World& world);
    // After the game's own end-of-frame work.
    int order() const override { return 1000; }
    void BeginFrame() override;
    void EndFrame() override;

    // Loads queue up: each starts when the one before it is done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int number);
    // Frames the own part of a load takes.
    int framesToLoad = 4;

  private:
    void OnSceneLoaded(int number);
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
};

// The World's SceneLoading service, for short call sites.
std::shared_ptr<AsyncOperation> LoadSceneAsync(World& world, int number);

}  // namespace engine
