// Marks an object's box and mesh colliders as input to the navigation bake: ground to walk on
// or obstacles to walk around.
#pragma once
#include "engine/nav/nav_mesh_build.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class World;

class NavMeshSource : public Component {
public:
    enum class Kind { Walkable, Obstacle };

    NavMeshSource() = default;
    explicit NavMeshSource(Kind k) : kind(k) {}

    Kind kind = Kind::Walkable;
};

// World-space geometry of every active source's enabled, solid box and mesh colliders.
NavMeshBuildInput CollectNavMeshSources(World& world);

}  // namespace engine
