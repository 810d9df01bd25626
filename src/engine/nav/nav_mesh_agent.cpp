// NavMeshAgent: the agent's requests and readings, served by its World's NavMesh.
#include "engine/nav/nav_mesh_agent.hpp"

#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_runtime.hpp"
#include "engine/scene/world.hpp"

namespace engine {

using Move = NavRuntime::Move;

void NavMeshAgent::OnActiveChanged(bool active) {
    if (active) {
        world().Service<NavMesh>().Register(*this);
    } else if (owner_) {
        owner_->Unregister(*this);
    }
}

// Unregister clears owner_, so detaching after deactivation does nothing more.
void NavMeshAgent::OnDetach() {
    if (owner_) owner_->Unregister(*this);
}

// Non-null guarantees a valid crowdIndex_, which is why callers test only the pointer before using
// the index.
NavRuntime* NavMeshAgent::runtime() const {
    return owner_ && crowdIndex_ >= 0 ? owner_->runtime_.get() : nullptr;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    NavRuntime* rt = runtime();
    if (!rt) return false;
    const Vec3 before = destination_;
    const bool had = hasDestination_;
    // Stored before the request because RequestMove reads it from the agent; a refusal puts the
    // old target and flag back.
    destination_ = target;
    hasDestination_ = true;
    if (owner_->RequestMove(*this)) return true;
    destination_ = before;
    hasDestination_ = had;
    return false;
}

// A query only: the agent's own destination and current path stay as they are.
bool NavMeshAgent::CalculatePath(Vec3 target, NavMeshPath& path) const {
    path = {};
    NavRuntime* rt = runtime();
    if (!rt) return false;
    const Vec3 from = rt->State(crowdIndex_).position;
    return rt->CalculatePath(from, {radius, height, radius}, target, owner_->targetSearchExtents,
                             path);
}

void NavMeshAgent::ResetPath() {
    // Cleared even off the mesh, or the next seating would set out for the old target again.
    hasDestination_ = false;
    if (NavRuntime* rt = runtime()) rt->Halt(crowdIndex_);
}

bool NavMeshAgent::pathPending() const {
    NavRuntime* rt = runtime();
    return rt && rt->State(crowdIndex_).move == Move::Pending;
}

bool NavMeshAgent::hasPath() const {
    NavRuntime* rt = runtime();
    if (!rt) return false;
    const Move m = rt->State(crowdIndex_).move;
    return m == Move::Following || m == Move::Arrived;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    NavRuntime* rt = runtime();
    // hasPath() is false without a runtime, so `rt` is valid past this line.
    if (!hasPath()) return NavMeshPathStatus::PathInvalid;
    return rt->State(crowdIndex_).partial ? NavMeshPathStatus::PathPartial
                                          : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    NavRuntime* rt = runtime();
    return rt ? rt->RemainingDistance(crowdIndex_) : 0.0f;
}

Vec3 NavMeshAgent::velocity() const {
    NavRuntime* rt = runtime();
    // Reports zero while stopped, whatever the crowd still holds.
    return rt && !stopped_ ? rt->State(crowdIndex_).velocity : Vec3{};
}

void NavMeshAgent::Stop() {
    // Kept in the agent as well as the crowd: a stop made off the mesh takes effect when Seat puts
    // it on.
    stopped_ = true;
    if (NavRuntime* rt = runtime()) rt->Stop(crowdIndex_);
}

void NavMeshAgent::Resume() {
    stopped_ = false;
    if (NavRuntime* rt = runtime()) rt->Resume(crowdIndex_);
}

bool NavMeshAgent::Warp(Vec3 position) { return owner_ && owner_->Warp(*this, position); }

}  // namespace engine
