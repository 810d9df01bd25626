// Mapping screen points (pixels from the bottom left) into UI rectangles.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // The point in `rect`'s local plane, relative to its pivot, in canvas units. With a camera
    // the ray through the point meets the canvas plane; without one (or on an overlay) the
    // screen maps straight onto the canvas. False when the ray misses the plane or a
    // world-space canvas is given no camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                             const Camera* camera);
    // Distance along the camera ray to the rectangle's plane (0 for screen-mapped canvases);
    // false when the ray misses.
    static bool ScreenPointToCanvasPoint(const RectTransform& rect, Vec2 screenPoint,
                                         const Camera* camera, Vec2& canvasPoint, float& distance);
};

}  // namespace engine
