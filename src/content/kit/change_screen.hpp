// Chooses, every frame, what the camera and the UI keep on this screen: the height on a wide
// landscape screen (aspect 1.7 or more), the width on everything narrower.
#pragma once
#include "content/kit/camera_wh.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/canvas_scaler.hpp"

namespace game {

class ChangeScreen : public engine::Behaviour {
  public:
    static constexpr double kWideAspect = 1.7;

    engine::Ref<game::CameraWH> CameraWH;
    engine::Ref<engine::CanvasScaler> CanvasScaler;

    void Update() override;
};

}  // namespace game
