// The sky behind the scene: one screen-covering triangle whose colour follows the view ray's
// height, from the horizon up to the zenith and down to the ground colour. Needs a GL context.
#pragma once
#include "engine/core/mat4.hpp"
#include "engine/render/gl_program.hpp"

namespace engine {

class Log;
class SceneLighting;

class SkyPass {
  public:
    explicit SkyPass(Log& log);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool ok() const { return program_.ok(); }
    // Shades only pixels the opaque meshes left open; writes no depth.
    void Draw(const Mat4& viewProj, Vec3 eye, const SceneLighting& light);

  private:
    GlProgram program_;
    unsigned vao_ = 0;
};

}  // namespace engine
