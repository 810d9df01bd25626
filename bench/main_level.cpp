// The main level as the game runs it headless, with its bases and road filled with N memes
// (labels and all), beside the trigger field's floor at 1,000 spheres in the same process.
#include <benchmark/benchmark.h>

#include "content/main_level/level_main.hpp"
#include "content/main_level/meme_crowd.hpp"
#include "content/scenes.hpp"
#include "engine/scene/world.hpp"
#include "field_limit.hpp"

namespace {

using namespace engine;

void BM_MainLevelFrame(benchmark::State& state) {
    WorldSettings settings;
    settings.seed = 1;
    World world(settings);
    content::RegisterScenes(world);
    world.LoadScene(content::kMainScene);
    content::MemeCrowd& crowd = content::AddMemeCrowd(world, int(state.range(0)));
    // The fill and the first wave of Starts are start-up, not a frame.
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["objects"] = double(world.objectCount());
    state.counters["seated"] = crowd.seated();
    state.counters["road"] = crowd.onRoad();
    state.counters["per meme"] = benchmark::Counter(
        double(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainLevelFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(field::BM_FieldLimit)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
