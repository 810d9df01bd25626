#include "content/kit/game_camera.hpp"

#include "content/kit/camera_wh.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/scene_lighting.hpp"
#include "engine/scene/world.hpp"

namespace content {

GameCamera BuildGameCamera(engine::World& world, const GameCameraSettings& s) {
    auto& light = world.Service<engine::SceneLighting>();
    light.fogStart = s.fogStart;
    light.fogEnd = s.fogEnd;
    engine::GameObject& go = world.CreateObject("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(s.position);
    auto& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farClipPlane = 300;
    go.AddComponent<game::CameraWH>();
    auto& rig = go.AddComponent<engine::OrbitRig>();
    rig.camera = &camera;
    rig.distance = s.distance;
    rig.targetOffset = {0, 1.6f, 0};
    rig.obstacleMask = world.LayerMask({"Default"});
    // The house walls are lower than the head: the chest and the knees must stay in view too.
    rig.bodyProbes = {0.7f, 1.3f};
    rig.followSmoothTime = 0.12f;
    rig.pullOutSmoothTime = 0.4f;
    rig.liftMaxPitch = 80;
    rig.horizontalAxis.wrap = true;
    rig.verticalAxis.value = s.pitch;
    rig.verticalAxis.minValue = 5;
    rig.verticalAxis.maxValue = 70;
    rig.verticalAxis.speed = 0.5f;
    // Dragging up looks up from under the character.
    rig.verticalAxis.invertInput = true;
    return {&go, &rig};
}

}  // namespace content
