// The navigation mesh of one World: baking it from the scene's marked colliders, nearest-point
// and path queries, and the crowd that walks every NavMeshAgent over it each frame.
#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/platform.hpp"
#include "engine/nav/nav_mesh_build.hpp"
#include "engine/nav/nav_mesh_path.hpp"
#include "engine/scene/system.hpp"

namespace engine {

class NavMeshAgent;
class NavMeshGate;
class NavRuntime;
struct NavBakeJob;
struct NavTileSet;

class NavMesh : public System {
public:
    explicit NavMesh(World& world);
    ~NavMesh() override;

    // Read when a bake starts.
    NavMeshBuildSettings settings;
    // Half extents of the box searched around a requested target for the nearest mesh point.
    Vec3 targetSearchExtents{4.0f, 16.0f, 4.0f};
    // Without threads (the browser build) BakeAsync bakes at once; the result still goes in
    // place at the start of the next frame, so the game sees the same order of events.
    bool bakeOnWorker = kThreadsAvailable;

    // Bakes from every active NavMeshSource and puts the result in place at once.
    // False (and no mesh) when there is nothing to walk on; the log says why.
    bool Bake();
    bool Bake(const NavMeshBuildInput& input);
    // Reads the sources now and builds on a worker thread (or here, see bakeOnWorker); the
    // result replaces the current mesh at the start of the first frame after it is done.
    void BakeAsync();
    void BakeAsync(NavMeshBuildInput input);
    bool isBaking() const;
    // 0 to 1 for the last bake; 1 once its result is in place (or it failed).
    float bakeProgress() const;
    bool hasMesh() const;
    // Drops the mesh (agents go off it) and cancels a running bake.
    void Clear();

    // Nearest mesh point within `maxDistance` of `point`.
    bool SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) const;
    // True when some path (complete or partial) exists; `from` must be on or near the mesh.
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;

    int agentCount() const { return static_cast<int>(agents_.size()); }

    int order() const override { return -50; }
    void BeginFrame() override;
    void Animate() override;
    void OnSceneUnload() override;

private:
    friend class NavMeshAgent;
    friend class NavMeshGate;

    bool Install(NavTileSet tiles, const std::string& error);
    // The data folder's baked tiles: empty path without a data folder.
    std::string CachePath() const;
    bool InstallCached(uint64_t key);
    std::unique_ptr<NavRuntime> MakeRuntime(NavTileSet tiles, std::string& error) const;
    // Puts a runtime (or none) in place and seats the agents on it.
    void Settle(std::unique_ptr<NavRuntime> runtime);
    void SaveCache(uint64_t key, const NavTileSet& tiles);
    void CancelBake();
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Puts an agent on the crowd at its transform (or at `where`), with its destination and
    // stop state; false when that is off the mesh.
    bool Seat(NavMeshAgent& agent, const Vec3* where, bool moveTransform);
    void Unseat(NavMeshAgent& agent);
    bool RequestMove(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vec3 position);
    void SyncIn(NavMeshAgent& agent);
    void SyncOut(NavMeshAgent& agent, float dt);
    void RegisterGate(NavMeshGate& gate);
    void UnregisterGate(NavMeshGate& gate);
    // Finds the gate's polygons when `find`, then sets their flags; agents plan again.
    void ApplyGate(NavMeshGate& gate, bool replan, bool find = false);
    void FindGatePolys(NavMeshGate& gate);
    // Agents whose way the gate's change may alter plan again: through it when it closes,
    // short of their target when it opens.
    void Replan(const NavMeshGate& gate);
    // Moves agents out of a doorway that has just closed.
    void ClearGate(const NavMeshGate& gate);

    std::unique_ptr<NavRuntime> runtime_;
    std::shared_ptr<NavBakeJob> job_;
    std::thread worker_;
    float progress_ = 0.0f;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshGate*> gates_;
};

}  // namespace engine
