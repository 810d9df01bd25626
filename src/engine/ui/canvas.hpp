// The root of a UI tree: how it meets the screen (overlay, in front of a camera, or in the
// world) and its place in the drawing and event order.
#pragma once
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Camera;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a camera canvas; for a world-space canvas, the camera that taps aim through
    // (the main camera when unset).
    Ref<Camera> worldCamera;
    // Distance of a camera canvas's plane in front of its camera, in world units.
    float planeDistance = 100;
    // Higher sorts on top, for drawing and for events.
    int sortingOrder = 0;

    // Pixels per canvas unit: from a CanvasScaler on the same object, else 1.
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units (screen size / scale factor on screen-space
    // canvases; the RectTransform's size in world space).
    Vec2 size() const;
    // The camera that maps this canvas to the screen, or null for an overlay.
    Camera* eventCamera() const;
    // A camera canvas without a camera behaves as an overlay.
    RenderMode effectiveMode() const;
    // No canvas above it; a canvas inside another lays out as a plain element of the outer one.
    bool isRootCanvas() const;

    // Canvas-space point (canvas units, origin bottom-left) to a world point, and the canvas
    // plane's normal facing away from the viewer. Meaningful for camera and world canvases.
    Vec3 CanvasToWorld(Vec2 canvasPoint) const;
    Vec2 WorldToCanvas(Vec3 worldPoint) const;
    Vec3 planeNormal() const;

protected:
    void OnActiveChanged(bool active) override;

private:
    friend class CanvasRegistry;
    // Where the registry keeps it (-1 when not registered), and when it became active.
    int registryIndex_ = -1;
    unsigned long long activation_ = 0;
};

}  // namespace engine
