// The Detour crowd: agents added and removed by slot, move requests, and the last stretch to
// the destination, which we steer ourselves so agents brake with their own acceleration and
// stop on the point instead of creeping up to it.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/nav_runtime.hpp"

namespace engine {
namespace {

static_assert(sizeof(Vec3) == 3 * sizeof(float));

constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                                       DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
// Closer than this to the stopping point counts as arrived.
constexpr float kArrived = 0.01f;

// A stopped agent keeps planning but has no speed to move with. On the last stretch the
// velocity we ask for is taken as it is: avoidance sampling would make it wobble onto the point.
dtCrowdAgentParams ToDetour(const NavRuntime::AgentParams& p, bool stopped, bool approach) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.acceleration;
    d.maxSpeed = stopped ? 0.0f : p.speed;
    d.collisionQueryRange = p.radius * 12.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.separationWeight = 2.0f;
    d.updateFlags = static_cast<unsigned char>(approach ? kUpdateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE : kUpdateFlags);
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    return d;
}

bool IsPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }

bool SameParams(const NavRuntime::AgentParams& a, const NavRuntime::AgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.speed == b.speed &&
           a.acceleration == b.acceleration && a.stoppingDistance == b.stoppingDistance &&
           a.autoBraking == b.autoBraking;
}

}  // namespace

bool NavRuntime::ResizeCrowd(int capacity) {
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(capacity, maxAgentRadius_, mesh_)) return false;
    // Fewer velocity samples than Detour's default: a crowd of a thousand fits in a frame.
    dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(0, &p);
    *crowd_->getEditableFilter(0) = *filter_;
    slots_.assign(static_cast<size_t>(capacity), Slot{});
    agentCount_ = 0;
    return true;
}

int NavRuntime::AddAgent(Vec3 position, const AgentParams& params) {
    const dtCrowdAgentParams dp = ToDetour(params, false, false);
    const int idx = crowd_->addAgent(&position.x, &dp);
    if (idx < 0) return -1;
    if (crowd_->getAgent(idx)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd_->removeAgent(idx);
        return -1;
    }
    Slot fresh;
    fresh.params = params;
    slots_[static_cast<size_t>(idx)] = fresh;
    ++agentCount_;
    return idx;
}

void NavRuntime::RemoveAgent(int index) {
    crowd_->removeAgent(index);
    slots_[static_cast<size_t>(index)] = Slot{};
    --agentCount_;
}

void NavRuntime::SetParams(int index, const AgentParams& params) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (SameParams(s.params, params)) return;
    s.params = params;
    PushParams(index);
}

void NavRuntime::PushParams(int index) {
    const Slot& s = slots_[static_cast<size_t>(index)];
    const dtCrowdAgentParams dp = ToDetour(s.params, s.stopped, s.approach);
    crowd_->updateAgentParameters(index, &dp);
}

void NavRuntime::SetApproach(int index, bool on) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (s.approach == on) return;
    s.approach = on;
    PushParams(index);
}

bool NavRuntime::RequestMove(int index, Vec3 target, Vec3 halfExtents) {
    Vec3 point;
    dtPolyRef ref = NearestPoly(target, halfExtents, &point);
    if (!ref) return false;
    // The crowd plans with a small search that, toward a point it cannot reach, gives up
    // anywhere; a full search here finds the reachable point nearest the target instead.
    const bool unreachable = ClosestReachable(index, ref, point);
    if (!crowd_->requestMoveTarget(index, ref, &point.x)) return false;
    Slot& s = slots_[static_cast<size_t>(index)];
    s.move = Move::Pending;
    s.unreachable = unreachable;
    s.partial = unreachable;
    SetApproach(index, false);
    if (s.stopped) Still(index);
    return true;
}

void NavRuntime::Still(int index) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(index);
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

void NavRuntime::Halt(int index) {
    crowd_->resetMoveTarget(index);
    Still(index);
    slots_[static_cast<size_t>(index)].move = Move::None;
    SetApproach(index, false);
}

void NavRuntime::Stop(int index) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (s.stopped) return;
    s.stopped = true;
    PushParams(index);
    // On the last stretch the crowd follows our velocity, not its speed.
    if (s.approach) {
        const float zero[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(index, zero);
    }
    Still(index);
}

void NavRuntime::Resume(int index) {
    Slot& s = slots_[static_cast<size_t>(index)];
    if (!s.stopped) return;
    s.stopped = false;
    PushParams(index);
}

void NavRuntime::Approach(int index, float dt) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(index);
    Slot& s = slots_[static_cast<size_t>(index)];
    const AgentParams& p = s.params;
    if (!s.approach) {
        // Only once the end is in straight sight: the crowd still steers around corners.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners != 1 ||
            !(ag->cornerFlags[0] & DT_STRAIGHTPATH_END))
            return;
        const float braking = p.autoBraking && p.acceleration > 0
                                  ? p.speed * p.speed / (2.0f * p.acceleration) + p.speed * dt
                                  : 0.0f;
        // Detour's own slow-down starts two radii out; take over before it.
        const float zone = std::max(2.0f * p.radius, braking) + p.stoppingDistance + p.speed * dt;
        if (dtVdist2D(ag->npos, ag->corridor.getTarget()) > zone) return;
        // Steered by velocity the crowd forgets the corridor, so the end is kept here.
        s.goal = ToVec(ag->corridor.getTarget());
        SetApproach(index, true);
    }
    const float dist = dtVdist2D(ag->npos, &s.goal.x);
    const float left = dist - p.stoppingDistance;
    if (left <= kArrived) {
        crowd_->resetMoveTarget(index);
        Still(index);
        s.move = Move::Arrived;
        SetApproach(index, false);
        return;
    }
    float want = p.speed;
    // The fastest speed from which braking at `acceleration`, after this frame's step of
    // want * dt, still stops on the point: want * dt + want^2 / 2a = left.
    if (p.autoBraking && p.acceleration > 0) {
        const float ad = p.acceleration * dt;
        want = std::min(want, std::sqrt(ad * ad + 2.0f * p.acceleration * left) - ad);
    }
    if (dt > 0) want = std::min(want, left / dt);
    float vel[3] = {s.goal.x - ag->npos[0], 0.0f, s.goal.z - ag->npos[2]};
    dtVscale(vel, vel, want / dist);
    crowd_->requestMoveVelocity(index, vel);
}

void NavRuntime::Update(float dt) {
    const int n = crowdCapacity();
    for (int i = 0; i < n; ++i) {
        const Slot& s = slots_[static_cast<size_t>(i)];
        if (crowd_->getAgent(i)->active && s.move == Move::Following && !s.stopped) Approach(i, dt);
    }
    crowd_->update(dt, nullptr);
    for (int i = 0; i < n; ++i) {
        const dtCrowdAgent* ag = crowd_->getAgent(i);
        Slot& s = slots_[static_cast<size_t>(i)];
        if (!ag->active || s.approach || s.move == Move::Arrived || s.move == Move::None) continue;
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            s.move = Move::Failed;
        } else if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            s.move = Move::Following;
            s.partial = s.unreachable || ag->partial;
        } else if (IsPending(ag->targetState)) {
            s.move = Move::Pending;
        }
    }
}

bool NavRuntime::PathUses(int index, const std::vector<uint32_t>& refs) const {
    const dtPathCorridor& c = crowd_->getAgent(index)->corridor;
    const dtPolyRef* path = c.getPath();
    for (int i = 0; i < c.getPathCount(); ++i)
        if (std::find(refs.begin(), refs.end(), path[i]) != refs.end()) return true;
    return false;
}

NavRuntime::AgentState NavRuntime::State(int index) const {
    const dtCrowdAgent* ag = crowd_->getAgent(index);
    const Slot& s = slots_[static_cast<size_t>(index)];
    return {ToVec(ag->npos), ToVec(ag->vel), s.move, s.partial};
}

float NavRuntime::RemainingDistance(int index) const {
    const Slot& s = slots_[static_cast<size_t>(index)];
    if (s.move == Move::Pending) return std::numeric_limits<float>::infinity();
    if (s.move != Move::Following && s.move != Move::Arrived) return 0.0f;
    const dtCrowdAgent* ag = crowd_->getAgent(index);
    if (s.approach || s.move == Move::Arrived) return dtVdist(ag->npos, &s.goal.x);
    const dtPathCorridor& c = ag->corridor;
    if (c.getPathCount() == 0) return 0.0f;
    constexpr int kCorners = 64;
    float verts[kCorners * 3];
    int count = 0;
    query_->findStraightPath(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount(), verts,
                             nullptr, nullptr, &count, kCorners);
    float total = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < count; ++i) {
        total += dtVdist(from, &verts[i * 3]);
        from = &verts[i * 3];
    }
    // A long path is cut at the last corner kept: the rest is at least the straight line.
    if (count == kCorners) total += dtVdist(from, c.getTarget());
    return total;
}

}  // namespace engine
