#include "content/kit/shapes.hpp"

#include <array>
#include <map>

#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

// Per World, so two Worlds never share a material another one tints.
struct Palette {
    explicit Palette(World&) {}
    std::map<std::array<float, 4>, engine::MaterialRef> materials;
};

}  // namespace

engine::MaterialRef Paint(World& world, engine::Color color) {
    auto& slot = world.Service<Palette>().materials[{color.r, color.g, color.b, color.a}];
    if (!slot) slot = engine::MakeMaterial(color);
    return slot;
}

GameObject& Shape(World& world, const char* name, engine::PrimitiveMesh mesh, Transform* parent,
                  Vec3 position, Vec3 scale, engine::Color color) {
    GameObject& go = world.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(mesh, Paint(world, color));
    return go;
}

GameObject& SolidBox(World& world, const char* name, Transform* parent, Vec3 position, Vec3 scale,
                     engine::Color color) {
    GameObject& go = Shape(world, name, engine::PrimitiveMesh::Box, parent, position, scale, color);
    // The collider's unit size is scaled with the object, like the mesh.
    go.AddComponent<engine::BoxCollider>();
    return go;
}

GameObject& Pivot(World& world, const char* name, Transform* parent, Vec3 position) {
    GameObject& go = world.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    return go;
}

}  // namespace content
