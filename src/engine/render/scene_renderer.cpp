/*
 * Draws a World through its cameras with OpenGL. BeginFrame times the previous frame and clears
 * the target, Draw runs once per camera, and EndFrame resolves the target. Within Draw, the
 * collected meshes go into one instance buffer in the order opaque, blended, on-top, and later
 * passes find their instances by counting through that order. The passes are the sun's shadow map,
 * opaque meshes, sky, blended meshes, a stream of coloured triangles, and finally on-top meshes.
 * They pass GL state such as depth writes, blending and culling from one to the next, so moving a
 * pass means checking the state it inherits.
 */
#include "engine/render/scene_renderer.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/render/color_vertex.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/frame_target.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/gl_program.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/primitive_geometry.hpp"
#include "engine/render/instance_batcher.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/render_quality.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/render/shadow_frame.hpp"
#include "engine/render/shadow_map.hpp"
#include "engine/render/sky_pass.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

constexpr int kShadowMapSize = 1024;
// Half the width of the shadowed square around the view's focus, and the depth of casters.
constexpr float kShadowRadius = 32;
constexpr float kShadowDepth = 80;
// Used both for the sampler uniform and for binding the texture; the two have to agree.
constexpr int kShadowUnit = 1;

// Locations 0 and 1 are set up in Upload and 2 to 6 in DrawInstances, so a change here needs the
// same change there.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
// Per instance: the model matrix's columns and the material colour.
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uShadowBias;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vShadow;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 w = model * vec4(aPos, 1.0);
    vWorld = w.xyz;
    // Inverse transpose, so normals stay normal under non-uniform scale.
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    // Looked up a little off the surface, against acne on faces that meet the light obliquely.
    vShadow = uLightViewProj * vec4(w.xyz + normalize(vNormal) * uShadowBias, 1.0);
    gl_Position = uViewProj * w;
})";

// Sun with soft shadow-map shadows, light from the sky above and the ground below, distance fog.
const char* kLitFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vShadow;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform sampler2DShadow uShadowMap;
uniform float uShadowOn;
uniform float uShadowTexel;
out vec4 outColor;
float Sunlit() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float d = uShadowTexel * 0.75;
    float s = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(d, d), p.z));
    return s * 0.25;
}
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    if (uShadowOn > 0.5 && diffuse > 0.0) diffuse *= Sunlit();
    vec3 ambient = uAmbient * mix(0.7, 1.15, n.y * 0.5 + 0.5);
    vec3 c = vColor.rgb * (ambient + uLightColor * diffuse);
    float f = clamp((length(vWorld - uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    outColor = vec4(mix(c, uFogColor, f), vColor.a);
})";

// Positions arrive in world space already, so there is no model matrix. The two locations match
// the dynamic vertex array set up in the Gl constructor.
const char* kColorVertex = R"(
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

// Uses the same fog formula as the lit shader, so lines and particles fade with the meshes beside
// them. With fog from 40 to 160, a point 100 away gets (100 - 40) / 120 = 0.5. Fog changes the
// colour but not the alpha, so a faded particle stays faded.
const char* kColorFragment = R"(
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

// Plain GL handles without a destructor; Gl creates them in Upload and deletes them itself. The
// count is of indices, not triangles.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
};

Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

// Owns the GL objects and the buffers reused between frames. Its constructor and destructor make
// GL calls, so a GL context has to be current for both.
struct SceneRenderer::Gl {
    explicit Gl(Log& log)
        : lit(kLitVertex, kLitFragment, log, "lit"),
          colored(kColorVertex, kColorFragment, log, "colour"),
          sky(log),
          shadows(log, kShadowMapSize),
          target(log) {
        // The enum's value serves as the array index here and in RenderList::opaque. A new
        // primitive needs this count and both array sizes raised.
        for (int i = 0; i < 5; ++i) Upload(static_cast<PrimitiveMesh>(i));
        glGenVertexArrays(1, &dynamicVao);
        glGenBuffers(1, &dynamicVbo);
        glBindVertexArray(dynamicVao);
        // Has to be bound before the attribute pointers are set, since glVertexAttribPointer
        // records whichever array buffer is bound at that moment.
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                              reinterpret_cast<void*>(offsetof(ColorVertex, color)));
        // Gets no attribute pointers here: DrawInstances sets them per draw, because the starting
        // instance varies.
        glGenBuffers(1, &instanceVbo);
        glBindVertexArray(0);
    }
    ~Gl() {
        for (auto& m : meshes) {
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
            glDeleteVertexArrays(1, &m.vao);
        }
        glDeleteBuffers(1, &dynamicVbo);
        glDeleteBuffers(1, &instanceVbo);
        glDeleteVertexArrays(1, &dynamicVao);
    }

    // Copies one primitive into static GL buffers; the CPU geometry is discarded on return, since
    // glBufferData takes its own copy.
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
        // The vertex array remembers its element buffer, which is why DrawInstances can draw
        // without binding one.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                     g.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        // Unbound so that later element buffer bindings cannot alter this mesh.
        glBindVertexArray(0);
        m.count = static_cast<GLsizei>(g.indices.size());
    }

    // Draws `count` instances of a mesh from the instance buffer, starting at instance `first`.
    // GL 3.3 has no base instance, so the attributes point at the range instead.
    void DrawInstances(const GpuMesh& mesh, size_t first, size_t count) {
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // Byte offset of the first instance, passed as a pointer because GL reads it as an offset
        // into the bound buffer.
        auto base = static_cast<uintptr_t>(first * sizeof(MeshInstance));
        // A mat4 attribute takes four consecutive locations, one per column. Column 2, for
        // instance, goes to location 4 and starts 32 bytes into the instance.
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(2 + c);
            glVertexAttribPointer(2 + c, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                  reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
            // Advances once per instance instead of once per vertex, so all vertices of a mesh see
            // the same matrix.
            glVertexAttribDivisor(2 + c, 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<void*>(base + offsetof(MeshInstance, color)));
        glVertexAttribDivisor(6, 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    }

    void DrawColored(const std::vector<ColorVertex>& vertices) {
        if (vertices.empty()) return;
        glBindVertexArray(dynamicVao);
        // The vertex array does not carry the array buffer binding that glBufferData writes to, so
        // it is bound again.
        glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
        // Orphan last frame's buffer so the driver need not wait for it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }

    GlProgram lit, colored;
    SkyPass sky;
    ShadowMap shadows;
    FrameTarget target;
    std::array<GpuMesh, 5> meshes;
    GLuint dynamicVao = 0, dynamicVbo = 0, instanceVbo = 0;
    Vec2 viewport;
    // Zero since the clock's epoch means that no frame has begun yet.
    std::chrono::steady_clock::time_point lastFrame;
    // Cleared rather than recreated, so its capacity carries over between cameras and frames.
    std::vector<ColorVertex> scratch;
    RenderList list;
    // Instances in draw order: opaque by mesh kind, then blended, then on-top.
    std::vector<MeshInstance> upload;
    std::vector<InstanceBatch> blendedBatches;
};

SceneRenderer::SceneRenderer(World& world) : world_(world), gl_(std::make_unique<Gl>(world.log())) {}
SceneRenderer::~SceneRenderer() = default;

// Shadows are left out because the scene can be drawn without them; Draw checks them separately.
bool SceneRenderer::ok() const { return gl_->lit.ok() && gl_->colored.ok() && gl_->sky.ok(); }

// Comes before the frame's Draw calls, which add to the statistics reset here and read the
// viewport stored here.
void SceneRenderer::BeginFrame(Vec2 viewport) {
    stats_ = {};
    Gl& gl = *gl_;
    auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor to measure from. Afterwards the time runs from one
    // BeginFrame to the next, so it covers the whole frame and not just the drawing.
    if (gl.lastFrame.time_since_epoch().count() != 0)
        world_.Service<RenderQuality>().RecordFrame(std::chrono::duration<double, std::milli>(now - gl.lastFrame).count());
    gl.lastFrame = now;
    gl.viewport = viewport;
    gl.target.Begin(static_cast<int>(viewport.x), static_cast<int>(viewport.y));
    glViewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    // glClear leaves the depth buffer untouched while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneRenderer::EndFrame() { gl_->target.Resolve(); }

// Adds one camera's view to the frame. The first camera also draws the sky; later ones draw over
// the picture so far.
void SceneRenderer::Draw(const Camera& camera, bool firstCamera) {
    Gl& gl = *gl_;
    const auto& light = world_.Service<SceneLighting>();
    auto& registry = world_.Service<RenderRegistry>();
    Mat4 view = camera.worldToCameraMatrix();
    Mat4 viewProj = camera.projectionMatrix() * view;
    Vec3 eye = camera.transform().position();
    Frustum frustum(viewProj);
    // With fog off the start is so far away that the shader's clamp gives zero at ordinary
    // distances, so no separate shader is needed.
    Vec2 fog = light.fog ? Vec2{light.fogStart, light.fogEnd} : Vec2{1e9f, 2e9f};
    Vec3 fogColor = Rgb(light.skyHorizon);

    // Keeps the earlier cameras' colours but drops their depths, which belong to another view and
    // would hide this one's meshes wrongly.
    if (!firstCamera) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);

    // The world is left-handed and eye space right-handed: the mirror flips the winding, so
    // faces that wind outward in the world arrive clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    RenderList& list = gl.list;
    CollectMeshes(registry, camera, list);
    stats_.meshesDrawn += list.visible();
    stats_.meshesCulled += list.culled;

    // One upload for the frame: the opaque groups, then the blended ones in their order.
    gl.upload.clear();
    // Groups go in by mesh kind, the same order in which drawOpaque walks them.
    for (const auto& group : list.opaque) gl.upload.insert(gl.upload.end(), group.begin(), group.end());
    gl.blendedBatches.clear();
    // The offsets further down count one uploaded instance per blended entry, placed directly
    // after the opaque ones.
    BatchByMesh(list.blended, gl.upload, gl.blendedBatches);
    for (const auto& b : list.onTop) gl.upload.push_back(b.instance);
    if (!gl.upload.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, gl.instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.upload.size() * sizeof(MeshInstance)),
                     gl.upload.data(), GL_STREAM_DRAW);
    }

    // The opaque groups, from the start of the upload: drawn once from the sun, once from the camera.
    auto drawOpaque = [&] {
        // With 3 instances of kind 0 and 2 of kind 1, the draws start at 0 and 3 and the result is
        // 5, the index of the first blended instance.
        size_t at = 0;
        for (size_t kind = 0; kind < list.opaque.size(); ++kind) {
            size_t n = list.opaque[kind].size();
            if (n == 0) continue;
            gl.DrawInstances(gl.meshes[kind], at, n);
            at += n;
            ++stats_.drawCalls;
        }
        return at;
    };

    bool shadows = world_.Service<RenderQuality>().shadows() && gl.shadows.ok();
    ShadowFrame sun{};
    // Without shadows `sun` stays zeroed, and uShadowOn keeps the shader from using it.
    if (shadows) {
        sun = FitShadowFrame(light.lightDirection, ShadowFocus(camera, kShadowRadius), kShadowRadius,
                             kShadowDepth, gl.shadows.size());
        gl.shadows.Begin(sun.viewProj);
        // Only opaque meshes cast shadows; blended and on-top ones are not drawn here. These draws
        // count in the statistics as well.
        drawOpaque();
        // The shadow map has its own size, so the target's framebuffer and viewport are handed
        // over for the camera passes that follow.
        gl.shadows.End(gl.target.framebuffer(), static_cast<int>(gl.viewport.x), static_cast<int>(gl.viewport.y));
    }

    gl.lit.Use();
    gl.lit.Set("uViewProj", viewProj);
    gl.lit.Set("uLightViewProj", sun.viewProj);
    gl.lit.Set("uShadowOn", shadows ? 1.0f : 0.0f);
    gl.lit.Set("uShadowTexel", 1.0f / static_cast<float>(gl.shadows.size()));
    // Scales with the size of a shadow texel: an extent of 64 over 1024 texels gives 0.0625 * 1.5,
    // or about 0.094, along the normal.
    gl.lit.Set("uShadowBias", sun.extent / static_cast<float>(gl.shadows.size()) * 1.5f);
    glUniform1i(gl.lit.Location("uShadowMap"), kShadowUnit);
    gl.shadows.BindTexture(kShadowUnit);
    // The direction is a public field that a scene may set to any length, while the diffuse term
    // needs a unit vector.
    gl.lit.Set("uLightDir", light.lightDirection.Normalized());
    gl.lit.Set("uLightColor", Rgb(light.lightColor));
    gl.lit.Set("uAmbient", Rgb(light.ambient));
    gl.lit.Set("uEye", eye);
    gl.lit.Set("uFogColor", fogColor);
    gl.lit.Set("uFog", fog);
    // Now the index of the first instance after the opaque ones.
    size_t offset = drawOpaque();

    // The sky after the opaque meshes, so only the pixels they left open are shaded.
    if (firstCamera) {
        // A later camera's sky would paint over what the earlier ones drew.
        gl.sky.Draw(viewProj, eye, light);
        ++stats_.drawCalls;
    }

    // See-through meshes last, far to near, blended over what is behind them.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque meshes hide what lies behind them, but see-through surfaces
    // no longer hide one another.
    glDepthMask(GL_FALSE);
    // The sky pass may have switched programs. The uniforms set earlier stay with the lit program
    // and need no repeat.
    if (!list.blended.empty()) gl.lit.Use();
    for (const InstanceBatch& batch : gl.blendedBatches) {
        gl.DrawInstances(gl.meshes[static_cast<size_t>(batch.mesh)], batch.first, batch.count);
        ++stats_.drawCalls;
    }
    // Steps past the blended instances to the first on-top one.
    offset += list.blended.size();

    // Lines and particles: camera-facing quads in one stream, blended, not culled.
    glDisable(GL_CULL_FACE);
    std::vector<ColorVertex>& v = gl.scratch;
    v.clear();
    // Two triangles, a b c and a c d, so the corners have to be passed in order around the quad.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color col) {
        v.insert(v.end(), {{a, col}, {b, col}, {c, col}, {a, col}, {c, col}, {d, col}});
    };
    if (const auto* contact = world_.FindService<ContactShadows>())
        AppendContactShadows(*contact, frustum, camera.cullingMask, v);
    for (const LineRenderer* line : registry.lines()) {
        if (!line->visible() || line->positionCount() < 2) continue;
        if (!(camera.cullingMask & (1u << (line->gameObject().layer & 31)))) continue;
        const auto& pts = line->positions();
        // Segments get separate quads that are not joined at the bends; n points give n - 1 quads.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec3 a = line->useWorldSpace ? pts[i] : line->transform().TransformPoint(pts[i]);
            Vec3 b = line->useWorldSpace ? pts[i + 1] : line->transform().TransformPoint(pts[i + 1]);
            // Perpendicular to both the segment and the ray to the eye, so the strip shows its
            // full width to the camera. A width of 0.2 moves the edges 0.1 to either side.
            Vec3 side = Vec3::Cross(b - a, eye - a).Normalized() * (line->width * 0.5f);
            quad(a - side, b - side, b + side, a + side, line->color);
        }
    }
    // Particles are spanned by the camera's own axes, so they face the view squarely.
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (const ParticleSystem* p : registry.particles()) {
        if (!p->isPlaying() || p->destroyed()) continue;
        if (!(camera.cullingMask & (1u << (p->gameObject().layer & 31)))) continue;
        // Fraction of the burst gone by, from 0 to 1; a duration of zero counts as spent and
        // leaves the particles fully transparent.
        float life = p->duration > 0 ? mathf::Clamp01(p->age() / p->duration) : 1;
        Color c = p->color;
        c.a *= 1 - life;
        // Shrinks to half size over the burst. A start size of 0.15 at life 0.5 gives 0.15 * 0.75
        // * 0.5 = 0.056 as the half width.
        float half = p->startSize * (1 - 0.5f * life) * 0.5f;
        Vec3 r = right * half, u = up * half;
        Vec3 origin = p->transform().position();
        // One sphere stands for the whole burst, so particles are not tested singly. Speed 3 over
        // 1 second gives a radius of 4.
        if (!frustum.IntersectsSphere(origin, p->startSpeed * p->duration + 1)) continue;
        // Soft blobs: solid at the centre, clear at the corners, so bursts read as light and smoke.
        Color rim{c.r, c.g, c.b, 0};
        Vec3 rs = r * 1.6f, us = u * 1.6f;
        for (int i = 0; i < p->count; ++i) {
            Vec3 centre = origin + p->ParticleOffset(i);
            // Listed around the square, so neighbours in the array share an edge and the modulo
            // below closes the last triangle. A particle takes four triangles, or 12 vertices.
            Vec3 corners[4] = {centre - rs - us, centre + rs - us, centre + rs + us, centre - rs + us};
            for (int k = 0; k < 4; ++k)
                v.insert(v.end(), {{centre, c}, {corners[k], rim}, {corners[(k + 1) % 4], rim}});
        }
    }
    // Contact shadows, lines and particles share a single draw and blend in the order they were
    // appended, not by distance.
    if (!v.empty()) {
        gl.colored.Use();
        gl.colored.Set("uViewProj", viewProj);
        gl.colored.Set("uEye", eye);
        gl.colored.Set("uFogColor", fogColor);
        gl.colored.Set("uFog", fog);
        gl.DrawColored(v);
        ++stats_.drawCalls;
    }
    // The depth clear below, and the one for the next camera, need depth writes back on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Over everything drawn so far, but still in depth order among themselves.
    if (!list.onTop.empty()) {
        // With the depths gone, nothing drawn earlier can hide these meshes, while the depth test
        // still sorts them against each other.
        glClear(GL_DEPTH_BUFFER_BIT);
        // Switched off above for the flat quads; solid meshes need it again.
        glEnable(GL_CULL_FACE);
        gl.lit.Use();
        for (const auto& b : list.onTop) {
            // Continues through the upload one instance at a time: after 5 opaque and 3 blended
            // instances the first on-top mesh is number 8.
            gl.DrawInstances(gl.meshes[static_cast<size_t>(b.mesh)], offset++, 1);
            ++stats_.drawCalls;
        }
    }
    glBindVertexArray(0);
}

}  // namespace engine
