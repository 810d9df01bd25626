// The sun's shadow map: a depth texture drawn from the light with the scene's own instance
// submission, then sampled by the lit shader. Needs a current GL context.
#pragma once
#include "engine/core/mat4.hpp"
#include "engine/render/gl_program.hpp"

namespace engine {

class Log;

class ShadowMap {
  public:
    ShadowMap(Log& log, int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool ok() const { return ok_ && depth_.ok(); }
    int size() const { return size_; }
    // Targets the map and binds the depth-only program; the caller then draws the casters.
    void Begin(const Mat4& lightViewProj);
    // Back to `framebuffer` with its viewport.
    void End(unsigned framebuffer, int width, int height);
    void BindTexture(int unit) const;

  private:
    GlProgram depth_;
    unsigned fbo_ = 0, texture_ = 0;
    int size_;
    bool ok_ = false;
};

}  // namespace engine
