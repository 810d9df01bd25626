// Culling: what a camera is handed grows with what is in its view, not with what exists; hidden,
// disabled and masked-out renderers are left out; see-through ones come far to near.
#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/render/render_list.hpp"
#include "engine/render/render_registry.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

struct CullScene {
    CullScene() {
        w.Service<Screen>().Set(1280, 720);
        GameObject& go = w.CreateObject("Main Camera");
        go.tag = "MainCamera";
        camera = &go.AddComponent<Camera>();  // at the origin, looking along +z
    }
    MeshRenderer& Box(Vec3 at, Color color = Color::White()) {
        GameObject& go = w.CreateObject("box");
        go.transform().SetPosition(at);
        return go.AddComponent<MeshRenderer>(PrimitiveMesh::Box, MakeMaterial(color));
    }
    RenderList Collect() {
        RenderList list;
        CollectMeshes(w.Service<RenderRegistry>(), *camera, list);
        return list;
    }

    TempWorld tw;
    World& w = tw.world;
    Camera* camera = nullptr;
};

}  // namespace

TEST(RenderListTest, OnlyWhatTheCameraSeesIsHandedOn) {
    CullScene s;
    for (int i = 0; i < 100; ++i) s.Box({static_cast<float>(i % 10) - 5, 0, 20.0f + static_cast<float>(i / 10)});
    for (int i = 0; i < 300; ++i) s.Box({0, 0, -5.0f - static_cast<float>(i)});  // behind
    for (int i = 0; i < 50; ++i) s.Box({200, 0, 10});                            // far to the right
    s.Box({0, 0, 2000});                                                         // beyond the far plane
    RenderList list = s.Collect();
    EXPECT_EQ(list.visible(), 100);
    EXPECT_EQ(list.culled, 351);
    EXPECT_EQ(list.opaque[static_cast<size_t>(PrimitiveMesh::Box)].size(), 100u);
}

TEST(RenderListTest, ABoxCrossingTheViewEdgeIsKept) {
    CullScene s;
    // 60 degrees vertical at 16:9: the top edge at 10 m is 5.77 m up.
    s.Box({0, 6.1f, 10});
    s.Box({0, 7.5f, 10});
    EXPECT_EQ(s.Collect().visible(), 1);
}

TEST(RenderListTest, HiddenDisabledAndMaskedRenderersAreLeftOut) {
    CullScene s;
    s.Box({0, 0, 10}).gameObject().SetActive(false);
    s.Box({0, 0, 10}).SetEnabled(false);
    s.Box({0, 0, 10}).sharedMaterial = nullptr;
    auto& masked = s.Box({0, 0, 10});
    masked.gameObject().layer = 5;
    s.camera->cullingMask = ~(1u << 5);
    s.Box({0, 0, 10});
    EXPECT_EQ(s.Collect().visible(), 1);
}

TEST(RenderListTest, SeeThroughMeshesComeFarToNear) {
    CullScene s;
    s.Box({0, 0, 5}, {1, 0, 0, 0.5f});
    s.Box({0, 0, 15}, {0, 1, 0, 0.5f});
    s.Box({0, 0, 10}, {0, 0, 1, 0.5f});
    s.Box({0, 0, 12});
    RenderList list = s.Collect();
    ASSERT_EQ(list.blended.size(), 3u);
    EXPECT_EQ(list.blended[0].instance.color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(list.blended[1].instance.color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(list.blended[2].instance.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.visible(), 4);
}

TEST(RenderListTest, OnTopMeshesAreKeptApartForTheLastPassFarToNear) {
    // A world button behind the body it floats over must still be drawn over it.
    CullScene s;
    s.Box({0, 0, 5});
    s.Box({0, 0, 8}, {1, 0, 0, 1}).drawOnTop = true;
    s.Box({0, 0, 6}, {0, 1, 0, 0.5f}).drawOnTop = true;
    s.Box({0, 0, 40}).drawOnTop = true;
    s.Box({0, 0, -5}).drawOnTop = true;  // behind the camera: culled like any other
    RenderList list = s.Collect();
    ASSERT_EQ(list.onTop.size(), 3u);
    EXPECT_EQ(list.onTop[0].depth, 1600.0f);
    EXPECT_EQ(list.onTop[1].instance.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.onTop[2].instance.color, (Color{0, 1, 0, 0.5f}));
    EXPECT_TRUE(list.blended.empty());
    EXPECT_EQ(list.visible(), 4);
}
