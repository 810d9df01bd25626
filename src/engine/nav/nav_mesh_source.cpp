// Reading the marked colliders' shapes in world space for a bake.
#include "engine/nav/nav_mesh_source.hpp"

#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

namespace engine {

NavMeshBuildInput CollectNavMeshSources(World& world) {
    NavMeshBuildInput input;
    std::vector<Vec3> points;
    for (NavMeshSource* source : world.FindObjectsOfType<NavMeshSource>()) {
        const bool walkable = source->kind == NavMeshSource::Kind::Walkable;
        const GameObject& go = source->gameObject();
        const Transform& t = go.transform();
        // Triggers are volumes, not ground or walls.
        for (BoxCollider* box : go.GetComponents<BoxCollider>()) {
            if (!box->enabled() || box->isTrigger) continue;
            Vec3 corners[8];
            BoxCorners(box->size * 0.5f, corners);
            // The centre offset is added before the transform, so it turns and scales with the
            // object. All eight corners are needed because a turned box no longer lines up with
            // the axes.
            for (Vec3& c : corners) c = t.TransformPoint(box->center + c);
            input.AddBox(corners, walkable);
        }
        for (MeshCollider* mesh : go.GetComponents<MeshCollider>()) {
            if (!mesh->enabled()) continue;
            // The buffer is reused, but each mesh's indices refer to its own vertices, so points
            // left from the last mesh would shift them.
            points.clear();
            for (Vec3 v : mesh->vertices) points.push_back(t.TransformPoint(mesh->center + v));
            input.AddTriangles(points, mesh->indices, walkable);
        }
    }
    // Closed gates are collected like open ones, so a door's state does not alter the input. A
    // default gate on an untransformed object spans x -1 to 1, y 0 to 2, z -0.75 to 0.75.
    for (NavMeshGate* gate : world.FindObjectsOfType<NavMeshGate>()) {
        Vec3 corners[8];
        BoxCorners(gate->size * 0.5f, corners);
        for (Vec3& c : corners) c = gate->transform().TransformPoint(gate->center + c);
        input.AddGate(corners);
    }
    return input;
}

}  // namespace engine
