// Small baked levels for the navigation tests, built from marked box colliders as a scene would.
#pragma once
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace navtest {

using namespace engine;

// A box whose top face is at `top`, centred on (x, z).
inline GameObject& AddBox(World& world, Vec3 centre, Vec3 size, NavMeshSource::Kind kind) {
    GameObject& go = world.CreateObject(kind == NavMeshSource::Kind::Walkable ? "Ground" : "Wall");
    go.transform().SetPosition(centre);
    go.AddComponent<BoxCollider>().size = size;
    go.AddComponent<NavMeshSource>(kind);
    return go;
}

// Ground 60 x 20 with its top at y = 0 from x = -30 to 30; a wall 2 x 3 x 12 across its middle
// (a gap of 4 on each side); an island 10 x 10 at x = 50, unreachable across the void.
inline void BuildLevel(World& world) {
    AddBox(world, {0, -0.5f, 0}, {60, 1, 20}, NavMeshSource::Kind::Walkable);
    AddBox(world, {0, 1.5f, 0}, {2, 3, 12}, NavMeshSource::Kind::Obstacle);
    AddBox(world, {50, -0.5f, 0}, {10, 1, 10}, NavMeshSource::Kind::Walkable);
}

inline NavMeshAgent& AddAgent(World& world, Vec3 at) {
    GameObject& go = world.CreateObject("Agent");
    go.transform().SetPosition(at);
    return go.AddComponent<NavMeshAgent>();
}

// Steps frames of 1/60 s until `done` holds or `limit` seconds pass; the time it took.
template <class F>
double StepUntil(World& world, F&& done, double limit) {
    const double start = world.time().time;
    while (world.time().time - start < limit) {
        world.Step(1.0 / 60.0);
        if (done()) break;
    }
    return world.time().time - start;
}

}  // namespace navtest
