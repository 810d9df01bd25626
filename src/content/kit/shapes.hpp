// Building blocks for scenery and characters made of primitive meshes: a shape at a local pose,
// and empty pivots to hang moving parts on. Materials come from the World's palette.
#pragma once
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace content {

// The one shared material of `color` in `world`: every shape of one colour shares it.
engine::MaterialRef Paint(engine::World& world, engine::Color color);

engine::GameObject& Shape(engine::World& world, const char* name, engine::PrimitiveMesh mesh,
                          engine::Transform* parent, engine::Vec3 position, engine::Vec3 scale,
                          engine::Color color);

// A shape with a solid box collider of its own size, for things characters stand on or bump into.
engine::GameObject& SolidBox(engine::World& world, const char* name, engine::Transform* parent,
                             engine::Vec3 position, engine::Vec3 scale, engine::Color color);

engine::GameObject& Pivot(engine::World& world, const char* name, engine::Transform* parent,
                          engine::Vec3 position);

}  // namespace content
