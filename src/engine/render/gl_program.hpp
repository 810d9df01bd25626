// A compiled and linked OpenGL shader program with uniform lookups by name. Needs a current
// GL context; the header keeps GL types out so callers stay free of GL headers.
// Sources carry no #version line: the platform's GLSL header (glsl_version.hpp) goes first.
#pragma once
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/mat4.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Log;

class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource, Log& log, const std::string& name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return id_ != 0; }
    void Use() const;
    int Location(const char* uniform) const;
    void Set(const char* uniform, const Mat4& m) const;
    // The upper 3x3 of m.
    void Set3x3(const char* uniform, const Mat4& m) const;
    void Set(const char* uniform, Vec3 v) const;
    void Set(const char* uniform, Vec2 v) const;
    void Set(const char* uniform, Color c) const;
    void Set(const char* uniform, float f) const;
    // By location, for uniforms set once per draw call.
    static void Set(int location, const Mat4& m);
    static void Set3x3(int location, const Mat4& m);
    static void Set(int location, Color c);

private:
    unsigned id_ = 0;
};

}  // namespace engine
