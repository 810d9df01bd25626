// Builders for UI tests: canvases, elements and a handler that records what reaches it.
#pragma once
#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace uitest {

using namespace engine;

// Builds small UI scenes in a World and logs the pointer events that reach them, so a test can
// compare a whole gesture as one string. A canvas comes first, elements hang below its transform,
// and a Recorder added to an element or a collider object turns each handler call into one
// Recorded entry, in order of arrival. A test can clear the entries between gestures to look at
// the next one alone.
struct Recorded {
    std::string what;  // "down", "drag", "up", "click"
    int pointerId;
    Vec2 position;
    Vec2 delta;
    Camera* pressCamera;
};

class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public DragHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
public:
    std::vector<Recorded> events;
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnDrag(const PointerEventData& e) override { Add("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
    // Joins the kinds with single spaces, so a tap reads "down up click" and no events at all give
    // "".
    std::string Kinds() const {
        std::string s;
        for (const auto& e : events) s += (s.empty() ? "" : " ") + e.what;
        return s;
    }

private:
    void Add(const char* what, const PointerEventData& e) {
        // The braces fill Recorded by position, so this order has to match its fields. The camera
        // is kept as a plain pointer and is only good while that camera lives.
        events.push_back({what, e.pointerId, e.position, e.delta, e.pressEventCamera});
    }
};

inline Canvas& MakeCanvas(World& w, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                          int sortingOrder = 0) {
    GameObject& go = w.CreateObject("Canvas");
    go.AddComponent<RectTransform>();
    auto& canvas = go.AddComponent<Canvas>();
    canvas.renderMode = mode;
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

// An element anchored at its parent's bottom-left corner: `min` is its bottom-left corner.
inline RectTransform& MakeElement(World& w, Transform& parent, Vec2 min, Vec2 size,
                                  const char* name = "Element") {
    GameObject& go = w.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the full
    // size: min {400, 400} and size {200, 200} cover 400 to 600 on both axes.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = min;
    rt.sizeDelta = size;
    go.AddComponent<Image>();
    return rt;
}

inline Camera& MakeMainCamera(World& w, Vec3 position = {}, Vec3 euler = {}) {
    GameObject& go = w.CreateObject("Main Camera");
    go.tag = "MainCamera";
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Camera>();
}

}  // namespace uitest
