// The NavMesh service: baking on request (here or on a worker), putting the result in place,
// and keeping agents and their transforms in step with the crowd every frame.
#include "engine/nav/nav_mesh.hpp"

#include <atomic>
#include <cmath>

#include <algorithm>

#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_cache.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/nav/nav_runtime.hpp"
#include "engine/nav/recast_bake.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Shared with the worker; a cancelled one still finishes the tile it is on.
struct NavBakeJob {
    // Owned by the job, so the worker never reads the scene while it bakes.
    NavMeshBuildInput input;
    NavMeshBuildSettings settings;
    std::atomic<float> progress{0.0f};
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    // Written by the bake, and read by the main thread only once `done` is set.
    NavTileSet tiles;
    std::string error;
    uint64_t key = 0;  // of the cache entry it fills
};

namespace {

constexpr int kFirstCrowdCapacity = 64;

NavRuntime::AgentParams ParamsOf(const NavMeshAgent& a) {
    return {a.radius, a.height, a.speed, a.acceleration, a.stoppingDistance, a.autoBraking};
}

// How far an agent's object may be from the mesh and still stand on it.
Vec3 SeatExtents(const NavMeshAgent& a) { return {2.0f * a.radius, a.height, 2.0f * a.radius}; }

float Horizontal(Vec3 d) { return std::sqrt(d.x * d.x + d.z * d.z); }

}  // namespace

NavMesh::NavMesh(World& world) : System(world) {}

// Destroying a joinable std::thread ends the program, so the worker is joined first.
NavMesh::~NavMesh() { CancelBake(); }

// Blocks until the worker has returned, then throws its result away; the mesh in place is not
// touched. A joinable worker always has a job_ beside it, because BeginFrame joins before it gives
// the job up, so the early return leaves no thread behind.
void NavMesh::CancelBake() {
    if (!job_) return;
    job_->cancel = true;
    if (worker_.joinable()) worker_.join();
    job_.reset();
}

bool NavMesh::Bake() { return Bake(CollectNavMeshSources(world_)); }

// Blocks the caller for the whole bake. A running background bake is dropped first, or its older
// result would replace this one on a later frame.
bool NavMesh::Bake(const NavMeshBuildInput& input) {
    CancelBake();
    uint64_t key = NavBakeKey(input, settings);
    if (InstallCached(key)) return true;
    std::atomic<float> progress{0.0f};
    std::string error;
    NavTileSet tiles = BakeNavMeshTiles(input, settings, {&progress, nullptr}, error);
    SaveCache(key, tiles);
    return Install(std::move(tiles), error);
}

std::string NavMesh::CachePath() const {
    if (world_.dataDir().empty()) return {};
    return world_.dataDir() + "/" + kNavCacheFile;
}

// False leaves the current mesh as it was, since Settle runs only once the new runtime exists. The
// key comes from the input and the settings, so a change in either asks for a different entry.
bool NavMesh::InstallCached(uint64_t key) {
    std::string path = CachePath();
    if (path.empty()) return false;
    NavTileSet tiles = LoadNavTiles(path, key);
    if (tiles.empty()) return false;
    // A file that reads well but that Detour refuses is baked again.
    std::string error;
    auto runtime = MakeRuntime(std::move(tiles), error);
    if (!runtime) {
        world_.log().Info("Navigation mesh cache unusable, baking again: " + error);
        return false;
    }
    Settle(std::move(runtime));
    return true;
}

void NavMesh::SaveCache(uint64_t key, const NavTileSet& tiles) {
    std::string path = CachePath();
    // A failed bake has no tiles and is not written, so it cannot replace a usable cache file.
    if (path.empty() || tiles.empty()) return;
    if (!SaveNavTiles(path, key, tiles))
        world_.log().Info("Navigation mesh cache not written to " + path + "; it bakes again next start");
}

void NavMesh::BakeAsync() { BakeAsync(CollectNavMeshSources(world_)); }

void NavMesh::BakeAsync(NavMeshBuildInput input) {
    CancelBake();
    uint64_t key = NavBakeKey(input, settings);
    // A cache hit goes in place within this call and creates no job, so isBaking() stays false.
    if (InstallCached(key)) return;
    auto job = std::make_shared<NavBakeJob>();
    job->key = key;
    job->input = std::move(input);
    // A copy: changing `settings` during the bake affects the next one only.
    job->settings = settings;
    job_ = job;
    // The lambda holds its own reference to the job, which therefore lives as long as the worker
    // needs it.
    auto run = [job] {
        job->tiles = BakeNavMeshTiles(job->input, job->settings, {&job->progress, &job->cancel},
                                      job->error);
        // Must come last: it tells BeginFrame that tiles and error are complete.
        job->done = true;
    };
    if (bakeOnWorker)
        worker_ = std::thread(run);
    else
        run();
}

bool NavMesh::isBaking() const { return job_ != nullptr; }

float NavMesh::bakeProgress() const { return job_ ? job_->progress.load() : progress_; }

bool NavMesh::hasMesh() const { return runtime_ != nullptr; }

// Agents and gates stay registered, so the next mesh seats and applies them again. Their crowd
// indices and polygon lists refer to the runtime being dropped and have to go with it.
void NavMesh::Clear() {
    CancelBake();
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    for (NavMeshGate* g : gates_) g->polys_.clear();
    runtime_.reset();
}

void NavMesh::BeginFrame() {
    if (!job_ || !job_->done) return;
    if (worker_.joinable()) worker_.join();
    // Emptying job_ ends the baking state before the result goes in, and lets a new bake start
    // from here on.
    std::shared_ptr<NavBakeJob> job = std::move(job_);
    // Saved before Install, which moves the tiles away.
    SaveCache(job->key, job->tiles);
    Install(std::move(job->tiles), job->error);
}

void NavMesh::OnSceneUnload() { Clear(); }

// Empty tiles mean the bake itself failed, and `error` already holds the reason; otherwise
// MakeRuntime may fill in its own. Either failure also removes the previous mesh, so agents are
// off it afterwards.
bool NavMesh::Install(NavTileSet tiles, const std::string& error) {
    std::string loadError = error;
    std::unique_ptr<NavRuntime> runtime;
    if (!tiles.empty()) runtime = MakeRuntime(std::move(tiles), loadError);
    if (!runtime) {
        Settle(nullptr);
        world_.log().Error("Navigation mesh bake failed: " + loadError);
        return false;
    }
    Settle(std::move(runtime));
    return true;
}

std::unique_ptr<NavRuntime> NavMesh::MakeRuntime(NavTileSet tiles, std::string& error) const {
    // Doubles until every registered agent fits: 64 agents keep 64, 65 get 128.
    int capacity = kFirstCrowdCapacity;
    while (capacity < agentCount()) capacity *= 2;
    return NavRuntime::Create(std::move(tiles), capacity, settings.agentRadius, error);
}

// Old crowd indices and gate polygons mean nothing in the new runtime, so both are reset before
// anything uses it. Destinations and stop flags live in the agents and survive the swap; Seat
// hands them to the new crowd.
void NavMesh::Settle(std::unique_ptr<NavRuntime> runtime) {
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    runtime_ = std::move(runtime);
    progress_ = 1.0f;
    for (NavMeshGate* g : gates_) g->polys_.clear();
    if (!runtime_) return;
    // Before the agents are seated: none of them may stand on a closed doorway.
    for (NavMeshGate* g : gates_) ApplyGate(*g, false, true);
    for (NavMeshAgent* a : agents_) Seat(*a, nullptr, true);
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    return runtime_ && runtime_->SamplePosition(point, maxDistance, hit);
}

// No agent is involved here, so the box searched around `from` is sized by the bake settings.
bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    path = {};
    const float r = settings.agentRadius;
    return runtime_ &&
           runtime_->CalculatePath(from, {2 * r, settings.agentHeight, 2 * r}, to,
                                   targetSearchExtents, path);
}

void NavMesh::RegisterGate(NavMeshGate& gate) {
    gate.owner_ = this;
    gates_.push_back(&gate);
    if (runtime_) ApplyGate(gate, true, true);
}

void NavMesh::UnregisterGate(NavMeshGate& gate) {
    if (gate.owner_ != this) return;
    // A doorway nobody controls stays open.
    if (runtime_ && gate.closed_) {
        runtime_->SetClosed(gate.polys_, false);
        // Replan picks its rule by closed_, so the gate poses as open for that call and gets its
        // own state back afterwards. Agents with partial or failed paths can then try the freed
        // doorway.
        gate.closed_ = false;
        Replan(gate);
        gate.closed_ = true;
    }
    gates_.erase(std::remove(gates_.begin(), gates_.end(), &gate), gates_.end());
    gate.polys_.clear();
    gate.owner_ = nullptr;
}

void NavMesh::FindGatePolys(NavMeshGate& gate) {
    gate.polys_.clear();
    const Transform& t = gate.transform();
    Vec3 corners[8];
    BoxCorners(gate.size * 0.5f, corners);
    // Starts inverted, lo at +infinity and hi at -infinity, so the first corner sets both.
    Vec3 lo{INFINITY, INFINITY, INFINITY}, hi = -lo;
    for (Vec3& c : corners) {
        c = t.TransformPoint(gate.center + c);
        lo = Vec3::Min(lo, c);
        hi = Vec3::Max(hi, c);
    }
    // The box is searched as its bounds; a turned doorway keeps only the polygons inside it.
    const Vec3 half = gate.size * 0.5f + Vec3{0.01f, 0.5f, 0.01f};
    for (const NavRuntime::GatePoly& p : runtime_->GatePolys(lo, hi)) {
        const Vec3 local = t.InverseTransformPoint(p.centre) - gate.center;
        if (std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z)
            gate.polys_.push_back(p.ref);
    }
}

// `find` is needed when the polygon list is empty or out of date; merely opening or closing can
// reuse the list. Flags change before agents are moved or replanned, so both work with the new
// state of the doorway.
void NavMesh::ApplyGate(NavMeshGate& gate, bool replan, bool find) {
    if (!runtime_) return;
    if (find) FindGatePolys(gate);
    runtime_->SetClosed(gate.polys_, gate.closed_);
    if (gate.closed_) ClearGate(gate);
    if (replan) Replan(gate);
}

void NavMesh::ClearGate(const NavMeshGate& gate) {
    const Transform& t = gate.transform();
    const Vec3 half = gate.size * 0.5f;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        Vec3 local = t.InverseTransformPoint(runtime_->State(a->crowdIndex_).position) - gate.center;
        if (std::abs(local.x) > half.x || std::abs(local.z) > half.z ||
            std::abs(local.y) > half.y + a->height)
            continue;
        // Keeps the agent's place across the doorway and puts it one radius beyond the face: with
        // size.z 0.2 and radius 0.5 it lands 0.6 from the centre. A negative exitSide means the -z
        // side, anything else +z.
        local.z = (gate.exitSide < 0 ? -1.0f : 1.0f) * (half.z + a->radius);
        Warp(*a, t.TransformPoint(gate.center + local));
    }
}

// An agent that has arrived is not disturbed by a closing gate, and one with a complete path keeps
// it when a gate opens, even if the new way would be shorter.
void NavMesh::Replan(const NavMeshGate& gate) {
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0 || !a->hasDestination_) continue;
        const NavRuntime::AgentState s = runtime_->State(a->crowdIndex_);
        const bool replan = gate.closed_ ? s.move != NavRuntime::Move::Arrived &&
                                               runtime_->PathUses(a->crowdIndex_, gate.polys_)
                                         : s.partial || s.move == NavRuntime::Move::Failed;
        if (replan) RequestMove(*a);
    }
}

// Without a mesh the agent is only listed; Settle seats it when one arrives.
void NavMesh::Register(NavMeshAgent& agent) {
    agent.owner_ = this;
    agent.slot_ = agentCount();
    agents_.push_back(&agent);
    if (runtime_) Seat(agent, nullptr, true);
}

// Removes in constant time by moving the last agent into the gap: taking slot 1 out of four moves
// the agent in slot 3 to slot 1. The slot is set to -1 only afterwards, since the agent may itself
// be the last one.
void NavMesh::Unregister(NavMeshAgent& agent) {
    if (agent.owner_ != this) return;
    Unseat(agent);
    NavMeshAgent* last = agents_.back();
    agents_[static_cast<size_t>(agent.slot_)] = last;
    last->slot_ = agent.slot_;
    agents_.pop_back();
    agent.slot_ = -1;
    agent.owner_ = nullptr;
}

bool NavMesh::Seat(NavMeshAgent& agent, const Vec3* where, bool moveTransform) {
    if (!runtime_) return false;
    Transform& t = agent.transform();
    Vec3 point;
    if (!runtime_->Nearest(where ? *where : t.position(), SeatExtents(agent), point)) return false;
    if (runtime_->crowdFull()) {
        // The crowd has a fixed size: make a larger one and put everyone back on it.
        for (NavMeshAgent* a : agents_)
            if (a->crowdIndex_ >= 0) a->crowdIndex_ = -1;
        // All indices were dropped above because the resized crowd hands out new ones. Going from
        // 64 to 128, each other agent is added again from its transform, which stays unmoved; this
        // agent follows below.
        runtime_->ResizeCrowd(runtime_->crowdCapacity() * 2);
        for (NavMeshAgent* a : agents_)
            if (a != &agent) Seat(*a, nullptr, false);
    }
    const int idx = runtime_->AddAgent(point, ParamsOf(agent));
    if (idx < 0) return false;
    // Set before RequestMove, which reads it.
    agent.crowdIndex_ = idx;
    if (agent.stopped_) runtime_->Stop(idx);
    if (agent.hasDestination_) RequestMove(agent);
    if (moveTransform) t.SetPosition(point);
    // Taken after SetPosition, so that SyncIn does not mistake our own write for a move by game
    // code.
    agent.seenStamp_ = t.changeStamp();
    return true;
}

void NavMesh::Unseat(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0 || !runtime_) return;
    runtime_->RemoveAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

bool NavMesh::RequestMove(NavMeshAgent& agent) {
    return runtime_->RequestMove(agent.crowdIndex_, agent.destination_, targetSearchExtents);
}

// The mesh point is looked up before Unseat, so a failed warp leaves the agent where it was.
// Seating it again also requests its path from the new place.
bool NavMesh::Warp(NavMeshAgent& agent, Vec3 position) {
    Vec3 point;
    if (!runtime_ || !runtime_->Nearest(position, SeatExtents(agent), point)) return false;
    Unseat(agent);
    return Seat(agent, &point, true);
}

void NavMesh::SyncIn(NavMeshAgent& agent) {
    Transform& t = agent.transform();
    if (t.changeStamp() != agent.seenStamp_) {
        // Game code moved the object: the agent follows it sideways. A height change alone
        // (a jump) leaves the agent where it stands on the mesh.
        if (agent.crowdIndex_ < 0) {
            Seat(agent, nullptr, false);
        } else if (Horizontal(t.position() - runtime_->State(agent.crowdIndex_).position) > 1e-4f) {
            Unseat(agent);
            Seat(agent, nullptr, false);
        }
        // Stamped even when seating failed: an agent off the mesh tries again when its transform
        // next changes, not every frame.
        agent.seenStamp_ = t.changeStamp();
    }
    // Passed on every frame, so game code can change speed or radius directly.
    if (agent.crowdIndex_ >= 0) runtime_->SetParams(agent.crowdIndex_, ParamsOf(agent));
}

// A stopped agent's transform is left alone, so game code may move it freely.
void NavMesh::SyncOut(NavMeshAgent& agent, float dt) {
    if (agent.crowdIndex_ < 0 || agent.stopped_) return;
    Transform& t = agent.transform();
    const NavRuntime::AgentState s = runtime_->State(agent.crowdIndex_);
    if ((s.position - t.position()).SqrMagnitude() > 1e-10f) t.SetPosition(s.position);
    const Vec3 flat{s.velocity.x, 0.0f, s.velocity.z};
    // Below 0.01 units per second the direction is mostly noise, so the agent keeps its facing. At
    // 120 degrees per second and a 1/60 s frame it turns at most 2 degrees.
    if (agent.updateRotation && flat.SqrMagnitude() > 1e-4f)
        t.SetRotation(Quat::RotateTowards(t.rotation(), Quat::LookRotation(flat),
                                          agent.angularSpeed * dt));
    agent.seenStamp_ = t.changeStamp();
}

// All transforms are read before the crowd steps and written after it, so every agent is steered
// against the same moment.
void NavMesh::Animate() {
    if (!runtime_) return;
    const float dt = world_.time().deltaTime;
    // Index loops: seating may grow the crowd but never changes the agent list.
    for (size_t i = 0; i < agents_.size(); ++i) SyncIn(*agents_[i]);
    runtime_->Update(dt);
    for (size_t i = 0; i < agents_.size(); ++i) SyncOut(*agents_[i], dt);
}

}  // namespace engine
