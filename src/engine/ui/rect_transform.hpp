// The 2D layout of a UI element inside its parent rectangle: anchors, pivot, position, size.
// Elements lie flat in their canvas's plane, in canvas units (pixels / scale factor); the
// object's Transform pose places only a world-space canvas root, never an element.
#pragma once
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    // Fractions of the parent rectangle that the element's corners are attached to.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The element's own reference point, as a fraction of its size.
    Vec2 pivot{0.5f, 0.5f};
    // Pivot position relative to the anchor reference point (the pivot-weighted anchor box).
    Vec2 anchoredPosition;
    // Size minus the anchored box's size: the size itself when both anchors coincide.
    Vec2 sizeDelta{100, 100};

    // The element's rectangle relative to its pivot, in canvas units.
    Rect rect() const;
    // The element's rectangle in canvas space (origin at the canvas's bottom-left corner).
    Rect canvasRect() const;
    // The element's rectangle in screen pixels from the bottom left, for screen-space canvases.
    Rect screenRect() const;
    // The pivot in canvas space.
    Vec2 pivotInCanvas() const;

    // The nearest RectTransform above this one, or null under the canvas root.
    RectTransform* parentRect() const;
    // The canvas this element belongs to (nearest Canvas on this object or above).
    Canvas* canvas() const;

    // Pins the element to fill its parent.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        anchoredPosition = {};
        sizeDelta = {};
    }
};

}  // namespace engine
