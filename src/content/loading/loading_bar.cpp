#include "content/loading/loading_bar.hpp"

#include "content/loading/load_game.hpp"
#include "engine/core/mathf.hpp"
#include "engine/ui/image.hpp"

namespace content {

void LoadingBar::Update() {
    game::LoadGame* load = loader.get();
    engine::Image* bar = fill.get();
    if (!load || !bar || !load->operation()) return;
    // As the percentage line counts it: the load holds at 0.9 until it is let in.
    bar->fillAmount = engine::mathf::Clamp01(load->operation()->progress() / 0.9f);
}

}  // namespace content
