/*
 * Renders the scene into an offscreen texture and then copies it to the window through an
 * edge-smoothing shader. The caller draws between Begin, which builds the target on first use or a
 * size change, and Resolve. If the shader or the framebuffer cannot be made, Begin binds the
 * window's framebuffer instead, so drawing still appears, only unsmoothed.
 */
#include "engine/render/frame_target.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl.hpp"

namespace engine {
namespace {

// Makes one oversized triangle from the vertex index alone, with corners (-1,-1), (3,-1) and
// (-1,3). It covers the whole screen, and vUv runs from 0 to 1 across the visible part.
const char* kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
})";

// Finds the edge's direction from the luma of the four diagonal neighbours and blends along
// it; where the blend leaves the local luma range it falls back to the shorter blend.
const char* kSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 outColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 m = texture(uScene, vUv).rgb;
    float lm = Luma(m);
    float nw = Luma(texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float ne = Luma(texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float sw = Luma(texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float se = Luma(texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) {
        outColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uScene, vUv - dir / 6.0).rgb + texture(uScene, vUv + dir / 6.0).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    outColor = vec4((lb < lo || lb > hi) ? a : b, 1.0);
})";

}  // namespace

FrameTarget::FrameTarget(Log& log)
    : smooth_(kScreenVertex, kSmoothFragment, log, "edge smoothing") {
    // The core profile refuses to draw without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &vao_);
    failed_ = !smooth_.ok();
}

// Deletes GL objects, so the context must still be current.
FrameTarget::~FrameTarget() {
    Release();
    glDeleteVertexArrays(1, &vao_);
}

void FrameTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed ids make a second Release do nothing, and the zero size forces the next valid Begin
    // to rebuild.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

void FrameTarget::Begin(int width, int height) {
    if (failed_ || width <= 0 || height <= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // Storage is rebuilt only when the size changes; otherwise the existing target is just bound.
    if (width != width_ || height != height_) {
        Release();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // The shader samples between texels, so it needs linear filtering. The default minifying
        // filter expects mipmaps, which this texture lacks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The shader reads up to four texels away, so clamping stops the opposite edge from
        // bleeding in.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        // A renderbuffer is enough, since depth is tested but not sampled later.
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The failure is remembered and not retried, so later frames go straight to the
            // window.
            Release();
            failed_ = true;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        // Stored only once the framebuffer is complete, so these always describe a usable target.
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void FrameTarget::Resolve() {
    // Without a target the scene was drawn to the window directly, and there is nothing to copy.
    if (!fbo_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // The triangle must overwrite each pixel whatever the scene left set. These states are not
    // restored, so later drawing sets its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Uniforms go to the program in use, so this comes before they are set.
    smooth_.Use();
    // The size of one pixel in texture coordinates: 1280 wide gives 0.00078125.
    smooth_.Set("uTexel",
                Vec2{1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)});
    // Unit 0 has to match the texture unit activated next.
    glUniform1i(smooth_.Location("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
