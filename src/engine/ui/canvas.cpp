// Canvas size and scale on the screen, and the canvas plane in the world for camera and
// world-space canvases.
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// World units per canvas unit on a camera canvas, which fills its camera's view.
float WorldPerUnit(const Canvas& canvas, const Camera& cam) {
    // An orthographic view is twice orthographicSize tall at every distance, while a perspective
    // view grows with planeDistance. With a 90 degree field of view and a plane at 100, the height
    // is 2 * 100 * tan(45) = 200 world units; spread over a canvas 600 units tall, that is a third
    // of a world unit per canvas unit.
    float h = cam.orthographic ? 2.0f * cam.orthographicSize
                               : 2.0f * canvas.planeDistance *
                                     std::tan(cam.fieldOfView * mathf::kDeg2Rad * 0.5f);
    float units = canvas.size().y;
    // A canvas without height falls back to 1 instead of dividing by zero.
    return units > 0 ? h / units : 1.0f;
}

}  // namespace

void Canvas::OnActiveChanged(bool active) {
    if (active) {
        world().Service<CanvasRegistry>().Add(this);
        // A World that shows UI routes taps to it without further set-up.
        world().Service<EventSystem>();
    } else if (auto* reg = world().FindService<CanvasRegistry>()) {
        // Uses FindService, so a canvas that switches off never makes a registry just to leave it.
        reg->Remove(this);
    }
}

RenderMode Canvas::effectiveMode() const {
    // A Ref reads as unset once its target's generation has moved on, so a camera canvas also
    // turns into an overlay when its camera is destroyed. The ScreenSpaceCamera cases below
    // dereference worldCamera without a check and rely on this line.
    if (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera) return RenderMode::ScreenSpaceOverlay;
    return renderMode;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (effectiveMode() == RenderMode::WorldSpace) return 1.0f;
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.0f;
    // With a reference of 800x600 that matches width, a 1600x900 screen gives 2, and size() then
    // reports 800x450 canvas units.
    return scaler->ScaleFor(world().Service<Screen>().size());
}

Vec2 Canvas::size() const {
    if (effectiveMode() == RenderMode::WorldSpace) {
        auto* rt = gameObject().GetComponent<RectTransform>();
        return rt ? rt->sizeDelta : Vec2{100, 100};
    }
    return world().Service<Screen>().size() / scaleFactor();
}

Camera* Canvas::eventCamera() const {
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return worldCamera.get();
        // Can be null when no main camera exists, so callers have to check.
        case RenderMode::WorldSpace: return worldCamera ? worldCamera.get() : Camera::Main(world());
    }
    return nullptr;
}

Vec3 Canvas::CanvasToWorld(Vec2 p) const {
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceOverlay: {
            // An overlay has no plane in the world: its "world" points are screen pixels at z 0.
            Vec2 px = p * scaleFactor();
            return {px.x, px.y, 0};
        }
        case RenderMode::ScreenSpaceCamera: {
            const Camera& cam = *worldCamera;
            const Transform& ct = cam.transform();
            // Canvas points count from the bottom-left corner, but the camera's axis meets the
            // plane at its middle. On an 800x450 canvas the point (400, 225) therefore gets no
            // offset.
            Vec2 off = (p - size() * 0.5f) * WorldPerUnit(*this, cam);
            return ct.position() + ct.forward() * planeDistance + ct.rotation() * Vec3{off.x, off.y, 0};
        }
        case RenderMode::WorldSpace: {
            auto* rt = gameObject().GetComponent<RectTransform>();
            // The transform's origin lies at the pivot, so the pivot's share of the size comes off
            // first: on a 100x100 canvas with a centred pivot, (0, 0) becomes local (-50, -50).
            Vec2 local = p - Vec2::Scale(rt ? rt->pivot : Vec2{0.5f, 0.5f}, size());
            return transform().TransformPoint({local.x, local.y, 0});
        }
    }
    return {};
}

Vec2 Canvas::WorldToCanvas(Vec3 w) const {
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceOverlay: return Vec2{w.x, w.y} / scaleFactor();
        case RenderMode::ScreenSpaceCamera: {
            const Camera& cam = *worldCamera;
            const Transform& ct = cam.transform();
            Vec3 center = ct.position() + ct.forward() * planeDistance;
            // Undoes CanvasToWorld step by step. The local z is dropped, so a point off the plane
            // is moved onto it along the camera's forward axis, not along a line of sight.
            Vec3 local = Quat::Inverse(ct.rotation()) * (w - center);
            return Vec2{local.x, local.y} / WorldPerUnit(*this, cam) + size() * 0.5f;
        }
        case RenderMode::WorldSpace: {
            auto* rt = gameObject().GetComponent<RectTransform>();
            Vec3 local = transform().InverseTransformPoint(w);
            return Vec2{local.x, local.y} + Vec2::Scale(rt ? rt->pivot : Vec2{0.5f, 0.5f}, size());
        }
    }
    return {};
}

Vec3 Canvas::planeNormal() const {
    switch (effectiveMode()) {
        case RenderMode::ScreenSpaceOverlay: return Vec3::Forward();
        case RenderMode::ScreenSpaceCamera: return worldCamera->transform().forward();
        case RenderMode::WorldSpace: return transform().forward();
    }
    return Vec3::Forward();
}

}  // namespace engine
