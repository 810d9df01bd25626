/*
 * Paints the sky with one oversized triangle, turning each pixel back into a world-space view ray
 * and colouring it by direction. Draw changes the depth mask and culling, then leaves both
 * switched on whatever they were before. The caller sets up the depth test.
 */
#include "engine/render/sky_pass.hpp"

#include "engine/render/gl.hpp"
#include "engine/render/scene_lighting.hpp"

namespace engine {
namespace {

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), which cover the whole screen without a
// vertex buffer. The depth sits just inside the far plane, so nearer geometry already drawn hides
// it.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 0.999999, 1.0);
})";

// A warm glow round the sun over a gradient from the horizon haze to the zenith.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 outColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6))
                          : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    float sun = max(dot(dir, -uSunDir), 0.0);
    c += uSunColor * (pow(sun, 400.0) * 0.9 + pow(sun, 12.0) * 0.18);
    outColor = vec4(c, 1.0);
})";

Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

SkyPass::SkyPass(Log& log) : program_(kSkyVertex, kSkyFragment, log, "sky") {
    // The core profile refuses to draw without a bound vertex array, even one with no attributes.
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

void SkyPass::Draw(const Mat4& viewProj, Vec3 eye, const SceneLighting& light) {
    program_.Use();
    // The inverse takes far-plane points back to the world; the shader subtracts the eye to get
    // the ray.
    program_.Set("uInvViewProj", viewProj.Inverse());
    program_.Set("uEye", eye);
    program_.Set("uTop", Rgb(light.skyTop));
    program_.Set("uHorizon", Rgb(light.skyHorizon));
    program_.Set("uGround", Rgb(light.ground));
    program_.Set("uSunDir", light.lightDirection.Normalized());
    program_.Set("uSunColor", Rgb(light.lightColor));
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
