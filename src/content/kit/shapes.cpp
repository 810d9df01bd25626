#include "content/kit/shapes.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

// A colour's exact bits: a meme asks for dozens of paints as it is built, so they are hashed.
struct ColorKey {
    std::array<uint32_t, 4> bits;
    bool operator==(const ColorKey&) const = default;
};
struct ColorKeyHash {
    size_t operator()(const ColorKey& k) const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t b : k.bits) h = (h ^ b) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

// Per World, so two Worlds never share a material another one tints.
struct Palette {
    explicit Palette(World&) {}
    std::unordered_map<ColorKey, engine::MaterialRef, ColorKeyHash> materials;
};

}  // namespace

engine::MaterialRef Paint(World& world, engine::Color color) {
    // Equal colours share a material, as they did keyed on the floats: 0 and -0 alike.
    // memcpy, not std::bit_cast: the browser build's library lacks it.
    auto bits = [](float v) {
        uint32_t u;
        const float f = v == 0 ? 0.0f : v;
        std::memcpy(&u, &f, sizeof u);
        return u;
    };
    ColorKey key{{bits(color.r), bits(color.g), bits(color.b), bits(color.a)}};
    auto& slot = world.Service<Palette>().materials[key];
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
