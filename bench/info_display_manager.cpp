// Per-frame cost of the label manager: the distance pass is bounded by its budget whatever the
// number of labels; the turning pass (5 times a second) walks the shown labels only.
#include "road/info_display_manager.hpp"

#include <benchmark/benchmark.h>

#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/info_object_meme.hpp"

namespace {

void LabelFrames(benchmark::State& state, float distance) {
    engine::World world;
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    auto& manager = world.CreateObject("Labels").AddComponent<game::InfoDisplayManager>();
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& label = world.CreateObject("Info");
        label.transform().SetPosition({distance, 0, static_cast<float>(i % 10)});
        label.AddComponent<game::InfoObjectMeme>();
    }
    world.Step(1.0 / 60.0);  // the labels start and register
    for (auto _ : state) manager.Update();
    state.SetItemsProcessed(state.iterations());
}

void BM_LabelManagerFarLabels(benchmark::State& state) {
    LabelFrames(state, 100);
}
BENCHMARK(BM_LabelManagerFarLabels)->RangeMultiplier(10)->Range(20, 20000);

void BM_LabelManagerNearLabels(benchmark::State& state) {
    LabelFrames(state, 10);
}
BENCHMARK(BM_LabelManagerNearLabels)->RangeMultiplier(10)->Range(20, 20000);

}  // namespace
