// The shading language of the platform's context: desktop OpenGL 3.3 core, or OpenGL ES 3.0
// (WebGL2) in the browser. Shader sources start without a #version line; GlProgram puts this
// header first.
#pragma once

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr const char* GlslVersion() { return "#version 300 es"; }
// ES has no default float precision in fragment shaders, nor any for shadow samplers.
inline constexpr const char* GlslHeader() {
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2DShadow;\n";
}
#else
inline constexpr const char* GlslVersion() { return "#version 330 core"; }
inline constexpr const char* GlslHeader() { return "#version 330 core\n"; }
#endif

}  // namespace engine
