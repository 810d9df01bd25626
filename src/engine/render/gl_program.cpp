/*
 * Builds a GL program out of two shader sources and writes its uniforms. The constructor compiles
 * both stages, links them and stores the id only when all of that worked; otherwise the GL info
 * log goes to the engine log and id_ stays 0, which is what ok() tests. Setters taking a name look
 * the location up on every call, while those taking a location skip that cost. Uniform writes go
 * to whichever program is current, so Use() has to come before them.
 */
#include "engine/render/gl_program.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/glsl_version.hpp"

namespace engine {
namespace {

GLuint Compile(GLenum kind, const char* source, Log& log, const std::string& name) {
    GLuint s = glCreateShader(kind);
    // GL joins the two strings into one source, which puts the header's #version line ahead of
    // everything else, as GLSL demands.
    const char* parts[] = {GlslHeader(), source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log.Error("shader '" + name + "' does not compile: " + text);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(const char* vs, const char* fs, Log& log, const std::string& name) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, log, name);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, log, name);
    if (v && f) {
        GLuint p = glCreateProgram();
        glAttachShader(p, v);
        glAttachShader(p, f);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (ok) {
            id_ = p;
        } else {
            char text[1024] = {};
            glGetProgramInfoLog(p, sizeof text, nullptr, text);
            log.Error("shader '" + name + "' does not link: " + text);
            glDeleteProgram(p);
        }
    }
    // A linked program no longer needs its shader objects. A stage that compiled is released here
    // too when the other one failed.
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::Use() const { glUseProgram(id_); }
int GlProgram::Location(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

void GlProgram::Set(const char* u, const Mat4& m) const { Set(Location(u), m); }
void GlProgram::Set3x3(const char* u, const Mat4& m) const { Set3x3(Location(u), m); }

void GlProgram::Set(int location, const Mat4& m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}

void GlProgram::Set3x3(int location, const Mat4& m) {
    // Packed column by column because GL_FALSE means no transpose: row 0, column 1 lands in n[3].
    float n[9];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) n[c * 3 + r] = m.at(r, c);
    glUniformMatrix3fv(location, 1, GL_FALSE, n);
}

void GlProgram::Set(int location, Color c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

void GlProgram::Set(const char* u, Vec3 v) const { glUniform3f(Location(u), v.x, v.y, v.z); }
void GlProgram::Set(const char* u, Vec2 v) const { glUniform2f(Location(u), v.x, v.y); }
void GlProgram::Set(const char* u, Color c) const { Set(Location(u), c); }
void GlProgram::Set(const char* u, float f) const { glUniform1f(Location(u), f); }

}  // namespace engine
