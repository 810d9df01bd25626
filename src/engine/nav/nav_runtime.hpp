// The baked mesh in Detour's form: nearest-point and path queries over it, and the crowd that
// steers agents on it. Only the nav module sees this; it speaks engine types.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh_path.hpp"
#include "engine/nav/recast_bake.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavRuntime {
public:
    struct AgentParams {
        float radius = 0.5f;
        float height = 2.0f;
        float speed = 3.5f;
        float acceleration = 8.0f;
        float stoppingDistance = 0.0f;
        bool autoBraking = true;
    };
    enum class Move { None, Pending, Following, Arrived, Failed };
    struct AgentState {
        Vec3 position;
        Vec3 velocity;
        Move move = Move::None;
        bool partial = false;
        bool stopped = false;
    };

    // Null with `error` set when the data does not load.
    static std::unique_ptr<NavRuntime> Create(NavTileSet tiles, int crowdCapacity,
                                              float maxAgentRadius, std::string& error);
    ~NavRuntime();
    NavRuntime(const NavRuntime&) = delete;
    NavRuntime& operator=(const NavRuntime&) = delete;

    // Nearest mesh point (straight-line distance) among the polygons in a box around `point`.
    bool Nearest(Vec3 point, Vec3 halfExtents, Vec3& out) const;
    bool SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) const;
    // From the polygon nearest `from` to the one nearest `to`, each searched in its box.
    bool CalculatePath(Vec3 from, Vec3 fromExtents, Vec3 to, Vec3 toExtents,
                       NavMeshPath& path) const;

    struct GatePoly {
        uint32_t ref = 0;
        Vec3 centre;
    };
    // The doorway polygons touching the box, open or closed.
    std::vector<GatePoly> GatePolys(Vec3 boxMin, Vec3 boxMax) const;
    // Paths, nearest points and the crowd avoid closed polygons.
    void SetClosed(const std::vector<uint32_t>& refs, bool closed);
    // Whether the agent's planned way runs over any of `refs`.
    bool PathUses(int index, const std::vector<uint32_t>& refs) const;

    // Crowd slots. AddAgent returns -1 when the crowd is full or the point is off the mesh.
    int AddAgent(Vec3 position, const AgentParams& params);
    void RemoveAgent(int index);
    void SetParams(int index, const AgentParams& params);
    // Towards the mesh point nearest `target` in its box; false when there is none.
    bool RequestMove(int index, Vec3 target, Vec3 halfExtents);
    // Drops the move request and stands still at once.
    void Halt(int index);
    // Stands still at once but keeps the request: the path stays known and is followed again
    // on Resume.
    void Stop(int index);
    void Resume(int index);
    void Update(float dt);
    AgentState State(int index) const;
    float RemainingDistance(int index) const;
    int crowdCapacity() const { return static_cast<int>(slots_.size()); }
    bool crowdFull() const { return agentCount_ >= crowdCapacity(); }
    // Empties the crowd and makes room for `capacity` agents.
    bool ResizeCrowd(int capacity);

private:
    struct Slot {
        AgentParams params;
        Move move = Move::None;
        bool approach = false;  // on the last straight stretch, steered by us
        Vec3 goal;              // end of the path, kept from when the approach began
        bool partial = false;
        bool unreachable = false;  // the target was moved to the nearest point reached
        bool stopped = false;
    };
    NavRuntime() = default;
    // When no path from the agent reaches `ref`, moves `ref` and `point` to the reachable
    // point nearest it and returns true.
    bool ClosestReachable(int index, uint32_t& ref, Vec3& point) const;
    // The polygon (0 if none) and its point nearest `point` within the box.
    uint32_t NearestPoly(Vec3 point, Vec3 halfExtents, Vec3* out) const;
    void Approach(int index, float dt);
    void Still(int index);
    void PushParams(int index);
    void SetApproach(int index, bool on);

    NavTileSet tiles_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    // Walkable and not closed; shared by every query and the crowd.
    std::unique_ptr<dtQueryFilter> filter_;
    float maxAgentRadius_ = 0.5f;
    std::vector<Slot> slots_;
    int agentCount_ = 0;
};

}  // namespace engine
