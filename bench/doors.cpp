// What shutting and opening a door costs: the doorway's polygons change their flags and the
// agents whose way it changes plan again. Measured on the main level as the game builds it
// (four bots, five doors), with 0, 50 and 200 more agents walking across the level, or all of
// them headed into the house behind that door (every switch sends each one a new plan).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/main_level/level_main.hpp"
#include "content/scenes.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/scene/world.hpp"

using namespace engine;

namespace {

void DoorSwitch(benchmark::State& state) {
    World world(WorldSettings{.seed = 7});
    world.Service<Reachability>().Force(true);
    content::RegisterScenes(world);
    world.LoadScene(content::kMainScene);
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
    NavMeshGate* gate = world.FindObjectOfType<NavMeshGate>();
    if (!gate || gate->polygonCount() == 0) {
        state.SkipWithError("no doorway on the mesh");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& go = world.CreateObject("Walker");
        go.transform().SetPosition({-30.0f + 0.3f * static_cast<float>(i), 0, -40});
        go.AddComponent<NavMeshAgent>();
    }
    world.Step(1.0 / 60.0);
    const bool through = state.range(1) != 0;
    const Vec3 target = through ? gate->transform().TransformPoint({0, 0, -4}) : Vec3{30, 0, 40};
    for (NavMeshAgent* a : world.FindObjectsOfType<NavMeshAgent>())
        if (a->gameObject().name == "Walker") a->SetDestination(target);
    world.Step(1.0 / 60.0);
    bool closed = gate->closed();
    for (auto _ : state) {
        closed = !closed;
        gate->SetClosed(closed);
    }
    state.counters["doorway_polys"] = gate->polygonCount();
}
BENCHMARK(DoorSwitch)
    ->ArgsProduct({{0, 50, 200}, {0, 1}})
    ->ArgNames({"walkers", "through"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
