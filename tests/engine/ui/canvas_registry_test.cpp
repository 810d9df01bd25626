// The draw order of canvases: a removal from the registry (which moves the last canvas into the
// hole) must not change the order of canvases that tie on tier and sorting order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "support/temp_world.hpp"
#include "ui_test_scene.hpp"

using namespace engine;
using namespace uitest;

TEST(CanvasRegistryTest, DrawOrderKeepsActivationOrderThroughRemovals) {
    TempWorld tw;
    World& w = tw.world;
    std::vector<Canvas*> c;
    for (int i = 0; i < 5; ++i) c.push_back(&MakeCanvas(w));
    Canvas& front = MakeCanvas(w, RenderMode::ScreenSpaceOverlay, 1);
    w.Step(1.0 / 60);
    auto& reg = w.Service<CanvasRegistry>();
    EXPECT_EQ(reg.DrawOrder(), (std::vector<Canvas*>{c[0], c[1], c[2], c[3], c[4], &front}));

    c[1]->gameObject().SetActive(false);
    w.Step(1.0 / 60);
    EXPECT_EQ(reg.DrawOrder(), (std::vector<Canvas*>{c[0], c[2], c[3], c[4], &front}));
    EXPECT_EQ(reg.canvases().size(), 5u);

    // Back again, it is the latest to become active: last among its ties.
    c[1]->gameObject().SetActive(true);
    c[3]->gameObject().SetActive(false);
    w.Step(1.0 / 60);
    EXPECT_EQ(reg.DrawOrder(), (std::vector<Canvas*>{c[0], c[2], c[4], c[1], &front}));
    // Removing twice, or adding twice, leaves one entry.
    reg.Remove(c[3]);
    reg.Add(c[0]);
    EXPECT_EQ(reg.canvases().size(), 5u);
}
