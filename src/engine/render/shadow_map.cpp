/*
 * Renders scene depth from the light into a texture that a later pass can compare against. The
 * constructor builds the texture and a framebuffer with no colour output. Each use then runs in
 * order: Begin, the caller's draws, End to restore the target and viewport, and BindTexture before
 * the lit draws.
 */
#include "engine/render/shadow_map.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl.hpp"

namespace engine {
namespace {

// The instance layout of the lit shader; only positions matter here.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uLightViewProj * (model * vec4(aPos, 1.0));
})";

// Depth is written by the fixed pipeline, so the fragment stage has nothing to output.
const char* kDepthFragment = R"(
void main() {})";

}  // namespace

ShadowMap::ShadowMap(Log& log, int size)
    : depth_(kDepthVertex, kDepthFragment, log, "shadow depth"), size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Hardware comparison with linear filtering: each tap already blends four texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Compare mode makes a sampler2DShadow lookup return how far the reference depth passes the
    // LEQUAL test, rather than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so both the draw and read buffers are set to none before
    // completeness is checked.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    ok_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok_) log.Warning("shadow map framebuffer is incomplete: drawing without shadows");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Begin(const Mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask, so an earlier pass that left depth writes off would otherwise
    // keep the old map.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushed away from the light, so lit faces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depth_.Use();
    depth_.Set("uLightViewProj", lightViewProj);
}

void ShadowMap::End(unsigned framebuffer, int width, int height) {
    // The offset is global GL state and would shift the scene's own depth if left on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// Unit 0 is made active again, so later texture calls that assume it do not replace this binding.
void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
