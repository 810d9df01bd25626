// Cost of one label layout pass (five a second in the game): screen boxes, the wall test and
// the overlap test of every shown meme label, over a field of memes in view.
#include "road/label_layout.hpp"

#include <benchmark/benchmark.h>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/meme_template.hpp"
#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/info_display_manager.hpp"

namespace {

void BM_LabelLayoutPass(benchmark::State& state) {
    engine::World world;
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 8, -20});
    auto& manager = world.CreateObject("Labels").AddComponent<game::InfoDisplayManager>();
    auto& layout = manager.gameObject().AddComponent<game::LabelLayout>();
    engine::Template meme = content::MakeMemeTemplate(content::GameMemes().at(0));
    for (int i = 0; i < state.range(0); ++i)
        world.Instantiate(meme, {static_cast<float>(i % 10) * 2 - 10, 0, static_cast<float>(i / 10) * 2},
                          engine::Quat::Identity());
    world.Step(1.0 / 60.0);
    for (auto _ : state) layout.Layout();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LabelLayoutPass)->Arg(20)->Arg(100)->Arg(400);

}  // namespace
