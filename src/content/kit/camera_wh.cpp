// Camera fit: the design aspect's horizontal view is kept on narrow screens, the authored
// vertical view on wide ones.
#include "content/kit/camera_wh.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace game {

using engine::mathf::kDeg2Rad;
using engine::mathf::kRad2Deg;

// Works on half angles: the tangent of half the width divided by the aspect is the tangent of half
// the height. 90 degrees at aspect 2 gives 2 * atan(0.5), about 53.1.
float CameraWH::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    return 2.0f * std::atan(std::tan(hFovInDeg * kDeg2Rad / 2.0f) / aspectRatio) * kRad2Deg;
}

void CameraWH::Start() {
    componentCamera = gameObject().GetComponent<engine::Camera>();
    engine::Camera* camera = componentCamera.get();
    if (!camera) {
        world().log().Warning("CameraWH: no camera on '" + gameObject().name + "'");
        return;
    }
    // Update overwrites the camera's values, so the authored ones are kept here; scaling from the
    // current ones would compound every frame.
    initialSize = camera->orthographicSize;
    initialFov = camera->fieldOfView;
    targetAspect = DefaultResolution.x / DefaultResolution.y;
    horizontalFov =
        2.0f * std::atan(std::tan(initialFov * kDeg2Rad / 2.0f) * targetAspect) * kRad2Deg;
}

void CameraWH::Update() {
    engine::Camera* camera = componentCamera.get();
    if (!camera) return;
    // The blend weight: 0 holds the design width, 1 the authored height. With size 5, design
    // aspect 2 and screen aspect 1, s is 10 and a weight of 0.5 gives 7.5.
    float w = engine::mathf::Clamp01(WidthOrHeight);
    float a = camera->aspect();
    if (camera->orthographic) {
        float s = initialSize * targetAspect / a;
        camera->orthographicSize = s + w * (initialSize - s);
    } else {
        float v = CalcVerticalFov(horizontalFov, a);
        camera->fieldOfView = v + w * (initialFov - v);
    }
}

}  // namespace game
