// Draws a World's 3D content for one camera with OpenGL 3.3: sky gradient, lit primitive
// meshes culled against the view with sun shadows (unless the quality is low), contact
// shadows, line ribbons and particle bursts, multisampled. Needs a current context.
#pragma once
#include <memory>

#include "engine/core/vec.hpp"

namespace engine {

class Camera;
class World;

struct SceneStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
};

class SceneRenderer {
public:
    explicit SceneRenderer(World& world);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool ok() const;
    // Starts the frame: viewport and the sky (or the camera's background when it has no sky).
    void BeginFrame(Vec2 viewportPixels);
    // The first camera draws the sky; later ones only clear depth and draw on top.
    void Draw(const Camera& camera, bool firstCamera);
    // Puts the frame's smoothed picture on the window, before the UI draws over it.
    void EndFrame();
    const SceneStats& stats() const { return stats_; }

private:
    struct Gl;
    World& world_;
    std::unique_ptr<Gl> gl_;
    SceneStats stats_;
};

}  // namespace engine
