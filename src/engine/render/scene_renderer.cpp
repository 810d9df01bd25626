#include "engine/render/scene_renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_geometry.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = uNormalMat * aNormal;
    gl_Position = uViewProj * w;
})";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 outColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 c = uColor.rgb * (uAmbient + uLightColor * diffuse);
    float f = clamp((length(vWorld - uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    outColor = vec4(mix(c, uFogColor, f), uColor.a);
})";

const char* kColorVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
})";

const char* kColorFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 outColor;
void main() {
    float f = clamp((length(vWorld - uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    outColor = vec4(mix(vColor.rgb, uFogColor, f), vColor.a);
})";

// One triangle that covers the screen; the sky colour follows the view ray's height.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 0.999999, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6))
                          : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
    outColor = vec4(c, 1.0);
})";

struct ColorVertex {
    Vec3 position;
    Color color;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    Vec3 centre;
    float radius = 0;
};

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

struct SceneRenderer::Gl {
    explicit Gl(Log& log)
        : lit(kLitVertex, kLitFragment, log, "lit"),
          colored(kColorVertex, kColorFragment, log, "colour"),
          sky(kSkyVertex, kSkyFragment, log, "sky") {
        for (int i = 0; i < 5; ++i) Upload(static_cast<PrimitiveMesh>(i));
        glGenVertexArrays(1, &dynamicVao);
        glGenBuffers(1, &dynamicVbo);
        glBindVertexArray(dynamicVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<void*>(offsetof(ColorVertex, color)));
        glGenVertexArrays(1, &emptyVao);
        glBindVertexArray(0);
        uModel = lit.Location("uModel");
        uNormalMat = lit.Location("uNormalMat");
        uColor = lit.Location("uColor");
    }
    ~Gl() {
        for (auto& m : meshes) {
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
            glDeleteVertexArrays(1, &m.vao);
        }
        glDeleteBuffers(1, &dynamicVbo);
        glDeleteVertexArrays(1, &dynamicVao);
        glDeleteVertexArrays(1, &emptyVao);
    }

    void Upload(PrimitiveMesh kind) {
        PrimitiveGeometry g = BuildPrimitive(kind);
        GpuMesh& m = meshes[static_cast<size_t>(kind)];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ebo);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)),
                     g.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                     g.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(g.indices.size());
        m.centre = (g.boundsMin + g.boundsMax) * 0.5f;
        m.radius = ((g.boundsMax - g.boundsMin) * 0.5f).Magnitude();
    }

    void DrawColored(const std::vector<ColorVertex>& vertices) {
        if (vertices.empty()) return;
        glBindVertexArray(dynamicVao);
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        // Orphan last frame's buffer so the driver need not wait for it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }

    GlProgram lit, colored, sky;
    std::array<GpuMesh, 5> meshes;
    GLuint dynamicVao = 0, dynamicVbo = 0, emptyVao = 0;
    int uModel = -1, uNormalMat = -1, uColor = -1;
    std::vector<ColorVertex> scratch;
    struct Item {
        const MeshRenderer* renderer;
        Mat4 model;
        float depth;
    };
    std::vector<Item> transparent;
};

SceneRenderer::SceneRenderer(World& world) : world_(world), gl_(std::make_unique<Gl>(world.log())) {}
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::ok() const { return gl_->lit.ok() && gl_->colored.ok() && gl_->sky.ok(); }

void SceneRenderer::BeginFrame(Vec2 viewport) {
    stats_ = {};
    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::Draw(const Camera& camera, bool firstCamera) {
    Gl& gl = *gl_;
    const auto& light = world_.Service<SceneLighting>();
    auto& registry = world_.Service<RenderRegistry>();
    Mat4 view = camera.worldToCameraMatrix();
    Mat4 viewProj = camera.projectionMatrix() * view;
    Vec3 eye = camera.transform().position();
    Frustum frustum(viewProj);
    Vec2 fog = light.fog ? Vec2{light.fogStart, light.fogEnd} : Vec2{1e9f, 2e9f};
    Vec3 fogColor = Rgb(light.skyHorizon);

    if (!firstCamera) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    if (firstCamera) {
        gl.sky.Use();
        gl.sky.Set("uInvViewProj", viewProj.Inverse());
        gl.sky.Set("uEye", eye);
        gl.sky.Set("uTop", Rgb(light.skyTop));
        gl.sky.Set("uHorizon", Rgb(light.skyHorizon));
        gl.sky.Set("uGround", Rgb(light.ground));
        glDepthMask(GL_FALSE);
        glBindVertexArray(gl.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        ++stats_.drawCalls;
    }

    // The world is left-handed and eye space right-handed: the mirror flips the winding, so
    // faces that wind outward in the world arrive clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    gl.lit.Use();
    gl.lit.Set("uViewProj", viewProj);
    gl.lit.Set("uLightDir", light.lightDirection.Normalized());
    gl.lit.Set("uLightColor", Rgb(light.lightColor));
    gl.lit.Set("uAmbient", Rgb(light.ambient));
    gl.lit.Set("uEye", eye);
    gl.lit.Set("uFogColor", fogColor);
    gl.lit.Set("uFog", fog);

    gl.transparent.clear();
    int boundVao = -1;
    for (const MeshRenderer* r : registry.meshes()) {
        if (!r->visible() || !r->sharedMaterial) continue;
        if (!(camera.cullingMask & (1u << (r->gameObject().layer & 31)))) continue;
        const Transform& t = r->transform();
        Vec3 scale = t.lossyScale();
        const GpuMesh& mesh = gl.meshes[static_cast<size_t>(r->mesh)];
        Mat4 model = Mat4::TRS(t.position(), t.rotation(), scale);
        float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        if (!frustum.IntersectsSphere(model.MultiplyPoint3x4(mesh.centre), mesh.radius * maxScale)) {
            ++stats_.meshesCulled;
            continue;
        }
        const Color color = r->sharedMaterial->color;
        if (color.a < 0.999f) {
            gl.transparent.push_back({r, model, (model.MultiplyPoint3x4(mesh.centre) - eye).SqrMagnitude()});
            continue;
        }
        if (boundVao != static_cast<int>(r->mesh)) {
            glBindVertexArray(mesh.vao);
            boundVao = static_cast<int>(r->mesh);
        }
        GlProgram::Set(gl.uModel, model);
        Vec3 inv{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0, scale.z != 0 ? 1 / scale.z : 0};
        GlProgram::Set3x3(gl.uNormalMat, Mat4::Rotate(t.rotation()) * Mat4::Scale(inv));
        GlProgram::Set(gl.uColor, color);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        ++stats_.meshesDrawn;
    }

    // See-through meshes last, far to near, blended over what is behind them.
    std::sort(gl.transparent.begin(), gl.transparent.end(),
              [](const auto& a, const auto& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& item : gl.transparent) {
        const GpuMesh& mesh = gl.meshes[static_cast<size_t>(item.renderer->mesh)];
        glBindVertexArray(mesh.vao);
        const Transform& t = item.renderer->transform();
        Vec3 s = t.lossyScale();
        Vec3 inv{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
        GlProgram::Set(gl.uModel, item.model);
        GlProgram::Set3x3(gl.uNormalMat, Mat4::Rotate(t.rotation()) * Mat4::Scale(inv));
        GlProgram::Set(gl.uColor, item.renderer->sharedMaterial->color);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        ++stats_.meshesDrawn;
    }

    // Lines and particles: camera-facing quads in one stream, blended, not culled.
    glDisable(GL_CULL_FACE);
    std::vector<ColorVertex>& v = gl.scratch;
    v.clear();
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color col) {
        v.insert(v.end(), {{a, col}, {b, col}, {c, col}, {a, col}, {c, col}, {d, col}});
    };
    for (const LineRenderer* line : registry.lines()) {
        if (!line->visible() || line->positionCount() < 2) continue;
        if (!(camera.cullingMask & (1u << (line->gameObject().layer & 31)))) continue;
        const auto& pts = line->positions();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec3 a = line->useWorldSpace ? pts[i] : line->transform().TransformPoint(pts[i]);
            Vec3 b = line->useWorldSpace ? pts[i + 1] : line->transform().TransformPoint(pts[i + 1]);
            Vec3 side = Vec3::Cross(b - a, eye - a).Normalized() * (line->width * 0.5f);
            quad(a - side, b - side, b + side, a + side, line->color);
        }
    }
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* p : registry.particles()) {
        if (!p->isPlaying() || p->destroyed()) continue;
        if (!(camera.cullingMask & (1u << (p->gameObject().layer & 31)))) continue;
        float life = p->duration > 0 ? mathf::Clamp01(p->age() / p->duration) : 1;
        Color c = p->color;
        c.a *= 1 - life;
        float half = p->startSize * (1 - 0.5f * life) * 0.5f;
        Vec3 r = right * half, u = up * half;
        Vec3 origin = p->transform().position();
        if (!frustum.IntersectsSphere(origin, p->startSpeed * p->duration + 1)) continue;
        for (int i = 0; i < p->count; ++i) {
            Vec3 centre = origin + p->ParticleOffset(i);
            quad(centre - r - u, centre + r - u, centre + r + u, centre - r + u, c);
        }
    }
    if (!v.empty()) {
        gl.colored.Use();
        gl.colored.Set("uViewProj", viewProj);
        gl.colored.Set("uEye", eye);
        gl.colored.Set("uFogColor", fogColor);
        gl.colored.Set("uFog", fog);
        gl.DrawColored(v);
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
