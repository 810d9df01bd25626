// Navigation speed: one crowd update with 8, 100 and 1,000 agents walking to random points of
// a 200 x 200 level with obstacles, and the bake of that level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

constexpr float kHalf = 100.0f;
constexpr int kObstacles = 200;

void AddBox(World& world, Vec3 centre, Vec3 size, float yaw, NavMeshSource::Kind kind) {
    GameObject& go = world.CreateObject("Box");
    go.transform().SetPositionAndRotation(centre, Quat::Euler(0, yaw, 0));
    go.AddComponent<BoxCollider>().size = size;
    go.AddComponent<NavMeshSource>(kind);
}

// Ground with its top at y = 0 and boxes of 1 to 8 units, turned at random, 1 to 4 high.
std::unique_ptr<World> MakeLevel() {
    auto world = std::make_unique<World>(WorldSettings{.seed = 7});
    Random& r = world->random();
    AddBox(*world, {0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf}, 0, NavMeshSource::Kind::Walkable);
    for (int i = 0; i < kObstacles; ++i) {
        const Vec3 size{r.Range(1.0f, 8.0f), r.Range(1.0f, 4.0f), r.Range(1.0f, 8.0f)};
        const Vec3 at{r.Range(-kHalf, kHalf), size.y / 2, r.Range(-kHalf, kHalf)};
        AddBox(*world, at, size, r.Range(0.0f, 180.0f), NavMeshSource::Kind::Obstacle);
    }
    return world;
}

Vec3 RandomPoint(World& world) {
    NavMesh& nav = world.Service<NavMesh>();
    NavMeshHit hit;
    for (;;) {
        const Vec3 p{world.random().Range(-kHalf, kHalf), 0, world.random().Range(-kHalf, kHalf)};
        if (nav.SamplePosition(p, 2.0f, hit)) return hit.position;
    }
}

void CrowdUpdate(benchmark::State& state) {
    auto world = MakeLevel();
    NavMesh& nav = world->Service<NavMesh>();
    if (!nav.Bake()) {
        state.SkipWithError("bake failed");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& go = world->CreateObject("Agent");
        go.transform().SetPosition(RandomPoint(*world));
        agents.push_back(&go.AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(RandomPoint(*world));
    }
    // Paths found and everyone under way before timing.
    for (int i = 0; i < 30; ++i) world->Step(1.0 / 60.0);
    long frame = 0;
    for (auto _ : state) {
        nav.Animate();
        // Walkers that arrived pick a new point now and then, so the load stays the same.
        if (++frame % 30 == 0)
            for (NavMeshAgent* a : agents)
                if (!a->pathPending() && a->remainingDistance() < 0.1f)
                    a->SetDestination(RandomPoint(*world));
    }
    state.counters["agents"] = static_cast<double>(agents.size());
}
BENCHMARK(CrowdUpdate)->Arg(8)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void Bake(benchmark::State& state) {
    auto world = MakeLevel();
    NavMesh& nav = world->Service<NavMesh>();
    for (auto _ : state)
        if (!nav.Bake()) state.SkipWithError("bake failed");
}
BENCHMARK(Bake)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
