// Test scenes for the meme labels: a main camera, the label manager and labels at given points.
// Header-only: every test program links tests/support, and only the game's tests link the game.
#pragma once
#include "engine/camera/camera.hpp"
#include "engine/scene/world.hpp"
#include "road/info_display_manager.hpp"
#include "road/info_object_meme.hpp"

namespace support {

inline engine::Transform& MakeMainCamera(engine::World& world, engine::Vec3 position = {}) {
    engine::GameObject& go = world.CreateObject("Main Camera");
    go.tag = "MainCamera";
    go.AddComponent<engine::Camera>();
    go.transform().SetPosition(position);
    return go.transform();
}

// Made after the camera, so it finds it when it wakes.
inline game::InfoDisplayManager& MakeLabelManager(engine::World& world) {
    return world.CreateObject("InfoDisplayManager").AddComponent<game::InfoDisplayManager>();
}

// A label object with its canvas child; it registers when it starts (on the next frame).
inline game::InfoObjectMeme& MakeLabel(engine::World& world, engine::Vec3 position,
                                       engine::Transform* parent = nullptr) {
    engine::GameObject& go = world.CreateObject("Info", parent);
    go.transform().SetPosition(position);
    engine::GameObject& canvas = world.CreateObject("Canvas", &go.transform());
    auto& label = go.AddComponent<game::InfoObjectMeme>();
    label.canvasTransform = &canvas.transform();
    return label;
}

}  // namespace support
