// A character that walks the navigation mesh: it asks for a destination, the World's crowd
// steers it around obstacles and other agents, and it moves its object's transform.
#pragma once
#include <cstdint>

#include "engine/nav/nav_mesh_path.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

class NavMesh;
class NavRuntime;

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;          // units per second
    float acceleration = 8.0f;   // units per second squared, also for braking
    float angularSpeed = 120.0f;  // degrees per second, turning toward the motion
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool autoBraking = true;     // slow down to stop at the destination
    bool updateRotation = true;

    // Walks to the mesh point nearest `target`. False when the agent or the target is off the
    // mesh; the current destination is then kept.
    bool SetDestination(Vec3 target);
    // The target last set, as given.
    Vec3 destination() const { return destination_; }
    // A path from the agent's position to `target`, computed now; true unless invalid.
    bool CalculatePath(Vec3 target, NavMeshPath& path) const;
    void ResetPath();

    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Along the path to its end; 0 without a path, infinity while it is pending.
    float remainingDistance() const;
    Vec3 velocity() const;

    // A stopped agent stands still and keeps its destination; Resume walks on to it.
    void Stop();
    void Resume();
    bool isStopped() const { return stopped_; }

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Moves the agent to the mesh point nearest `position`, keeping its destination.
    bool Warp(Vec3 position);

protected:
    void OnActiveChanged(bool active) override;
    void OnDetach() override;

private:
    friend class NavMesh;
    // The runtime while the agent stands on the mesh, else null.
    NavRuntime* runtime() const;

    NavMesh* owner_ = nullptr;
    int slot_ = -1;         // in the NavMesh's agent list
    int crowdIndex_ = -1;   // in the crowd; -1 while off the mesh
    uint64_t seenStamp_ = 0;
    Vec3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
};

}  // namespace engine
