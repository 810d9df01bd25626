// The picture the scene is drawn into before it reaches the window: one colour texture and a
// depth buffer, put on the window through an edge-smoothing pass (fast approximate
// anti-aliasing), which costs one screen pass where multisampling would shade every sample.
// Needs a current GL context.
#pragma once
#include "engine/render/gl_program.hpp"

namespace engine {

class Log;

class FrameTarget {
  public:
    explicit FrameTarget(Log& log);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the target at this size, making it anew when the size changed. When it cannot be
    // made, the scene draws straight onto the window, unsmoothed.
    void Begin(int width, int height);
    // Smooths the picture onto the window and binds the window again.
    void Resolve();
    // What the scene draws into: the target, or the window (0).
    unsigned framebuffer() const { return fbo_; }

  private:
    void Release();
    GlProgram smooth_;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

}  // namespace engine
