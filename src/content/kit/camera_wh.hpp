// Fits a camera to the screen's aspect: blends between keeping the design width visible (0)
// and keeping the authored height (1), for orthographic and perspective cameras.
#pragma once
#include "engine/camera/camera.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace game {

class CameraWH : public engine::Behaviour {
  public:
    // Width and height of the design screen, a portrait phone.
    engine::Vec2 DefaultResolution{720, 1280};
    // 0 to 1; driven every frame by ChangeScreen.
    float WidthOrHeight = 0;

    // Taken at start.
    engine::Ref<engine::Camera> componentCamera;
    float initialSize = 0;
    float targetAspect = 0;
    // Degrees.
    float initialFov = 0;
    float horizontalFov = 0;

    // Vertical field of view, in degrees, that gives `hFovInDeg` across at this aspect.
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    void Start() override;
    void Update() override;
};

}  // namespace game
