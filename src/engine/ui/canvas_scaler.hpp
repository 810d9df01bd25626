// Fits a canvas to the screen: a fixed pixel scale, or a reference resolution blended between
// keeping its width and keeping its height.
#pragma once
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{800, 600};
    // 0 keeps the reference width, 1 keeps the reference height; blended in log space.
    float matchWidthOrHeight = 0;
    // The scale under ConstantPixelSize.
    float scaleFactor = 1;

    // Pixels per canvas unit for a screen of this size.
    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
