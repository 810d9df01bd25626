// Screen to rectangle mapping for overlay, camera and world-space canvases.
#include "engine/ui/rect_transform_utility.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

bool RectTransformUtility::ScreenPointToCanvasPoint(const RectTransform& rect, Vec2 screenPoint,
                                                    const Camera* camera, Vec2& canvasPoint,
                                                    float& distance) {
    Canvas* canvas = rect.canvas();
    distance = 0;
    if (!canvas) {
        // Matches screenRect, which applies no scale either when there is no canvas.
        canvasPoint = screenPoint;
        return true;
    }
    RenderMode mode = canvas->effectiveMode();
    // A camera canvas fills its camera's view, so without a camera the screen still maps onto it.
    if (mode == RenderMode::ScreenSpaceOverlay || (!camera && mode == RenderMode::ScreenSpaceCamera)) {
        // Undoes the scaling that screenRect applies, turning pixels into canvas units.
        canvasPoint = screenPoint / canvas->scaleFactor();
        return true;
    }
    if (!camera) return false;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    Vec3 normal = canvas->planeNormal();
    // Elements lie flat in the canvas plane, so the pivot serves as the known point on it.
    Vec3 onPlane = canvas->CanvasToWorld(rect.pivotInCanvas());
    float denom = Vec3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero and give a huge or infinite
    // t.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vec3::Dot(onPlane - ray.origin, normal) / denom;
    // The plane is behind the ray's origin, so the point cannot be seen there.
    if (t < 0) return false;
    canvasPoint = canvas->WorldToCanvas(ray.GetPoint(t));
    distance = t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vec2 screenPoint, const Camera* camera,
                                                              Vec2& localPoint) {
    Vec2 canvasPoint;
    float distance;
    if (!ScreenPointToCanvasPoint(rect, screenPoint, camera, canvasPoint, distance)) return false;
    // The pivot becomes the origin, the same frame that rect() uses, so the two can be compared.
    localPoint = canvasPoint - rect.pivotInCanvas();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    // The order matters: local is filled only when the mapping succeeds, and the && keeps Contains
    // from reading it otherwise.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

}  // namespace engine
