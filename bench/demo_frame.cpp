// The demo scene without a window: one headless frame, and the culling pass a camera runs over
// its 500 boxes (all in view, or all behind it).
#include <benchmark/benchmark.h>

#include "engine/camera/camera.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/scene/world.hpp"
#include "examples/demo_scene.hpp"

namespace {

using namespace engine;

void BM_HeadlessDemoFrame(benchmark::State& state) {
    WorldSettings settings;
    settings.seed = 1;
    World world(settings);
    content::BuildDemoScene(world, {static_cast<int>(state.range(0))});
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_HeadlessDemoFrame)->Arg(0)->Arg(content::kDemoCrowdBoxes);

void BM_CollectMeshes(benchmark::State& state) {
    WorldSettings settings;
    settings.seed = 1;
    World world(settings);
    content::BuildDemoScene(world, {content::kDemoCrowdBoxes});
    world.Step(1.0 / 60);
    Camera* camera = Camera::Main(world);
    // Turned around, the camera sees none of the crowd.
    if (state.range(0)) camera->transform().Rotate({0, 180, 0}, Space::World);
    RenderList list;
    for (auto _ : state) {
        CollectMeshes(world.Service<RenderRegistry>(), *camera, list);
        benchmark::DoNotOptimize(list.visible());
    }
    state.counters["visible"] = list.visible();
    state.counters["culled"] = list.culled;
}
BENCHMARK(BM_CollectMeshes)->Arg(0)->Arg(1);

}  // namespace
