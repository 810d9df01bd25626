// Canvas scale from the screen size.
#include "engine/ui/canvas_scaler.hpp"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Blending the logarithms makes a screen twice as wide and half as tall scale by 1 at 0.5.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float blend = mathf::LerpUnclamped(logW, logH, mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blend);
}

}  // namespace engine
