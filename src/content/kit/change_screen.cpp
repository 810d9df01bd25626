// Width-or-height choice from the main camera's aspect.
#include "content/kit/change_screen.hpp"

#include "engine/camera/camera.hpp"

namespace game {

void ChangeScreen::Update() {
    engine::Camera* camera = engine::Camera::Main(world());
    if (!camera) return;
    // Aspect is width over height: 1920 by 1080 gives about 1.78 and so 1, while 720 by 1280 gives
    // about 0.56 and so 0.
    float match = static_cast<double>(camera->aspect()) >= kWideAspect ? 1.0f : 0.0f;
    if (game::CameraWH* fit = CameraWH.get()) fit->WidthOrHeight = match;
    if (engine::CanvasScaler* scaler = CanvasScaler.get()) scaler->matchWidthOrHeight = match;
}

}  // namespace game
