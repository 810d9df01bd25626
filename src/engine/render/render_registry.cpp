/*
 * Keeps one list of pointers per kind of drawable and steps the particle systems once per Animate
 * call. Entries are not owned: a component has to be removed before it dies, or the lists would
 * hold a dangling pointer.
 */
#include "engine/render/render_registry.hpp"

#include "engine/core/slot_list.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void RenderRegistry::Add(MeshRenderer& r) { AddTo(meshes_, r); }
void RenderRegistry::Remove(MeshRenderer& r) { RemoveFrom(meshes_, r); }
void RenderRegistry::Add(LineRenderer& r) { AddTo(lines_, r); }
void RenderRegistry::Remove(LineRenderer& r) { RemoveFrom(lines_, r); }
void RenderRegistry::Add(ParticleSystem& r) { AddTo(particles_, r); }
void RenderRegistry::Remove(ParticleSystem& r) { RemoveFrom(particles_, r); }
void RenderRegistry::Add(TextMesh& r) { AddTo(labels_, r); }
void RenderRegistry::Remove(TextMesh& r) { RemoveFrom(labels_, r); }

void RenderRegistry::Animate() {
    // Read once, so all bursts advance by the same step within a frame.
    float dt = world_.time().deltaTime;
    // Index loop: nothing here adds or removes, but stay safe against a callback that does.
    for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->Advance(dt);
}

}  // namespace engine
