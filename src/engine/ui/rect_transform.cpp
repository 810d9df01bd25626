// Rectangle layout from anchors, pivot, position and size inside the parent rectangle.
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return Vec2::Scale(a, b); }

}  // namespace

// Also null for an element with no canvas above it: both sides of the first test are then null, so
// canvasRect falls back to its own sizeDelta.
RectTransform* RectTransform::parentRect() const {
    if (gameObject().GetComponent<Canvas>() == canvas()) return nullptr;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* r = t->gameObject().GetComponent<RectTransform>()) return r;
    }
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    // The outermost canvas lays the tree out; inner ones act as plain elements.
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::canvasRect() const {
    Canvas* root = canvas();
    Vec2 full = root ? root->size() : sizeDelta;
    // The root canvas takes its whole size and ignores its own anchors, which also ends the
    // recursion through parentRect.
    if (root && gameObject().GetComponent<Canvas>() == root) return {0, 0, full.x, full.y};
    Rect parent{0, 0, full.x, full.y};
    if (RectTransform* p = parentRect()) parent = p->canvasRect();
    Vec2 boxMin = parent.min() + Mul(anchorMin, parent.size());
    Vec2 boxMax = parent.min() + Mul(anchorMax, parent.size());
    Vec2 size = Mul(anchorMax - anchorMin, parent.size()) + sizeDelta;
    // Example: anchors and pivot (0, 1), position (24, -24) and sizeDelta (360, 250) in a 1280x720
    // parent. The anchor box shrinks to the point (0, 720), the size stays 360x250, and the origin
    // is (24, 720 - 24 - 250) = (24, 446).
    Vec2 reference = boxMin + Mul(boxMax - boxMin, pivot);
    Vec2 origin = reference + anchoredPosition - Mul(pivot, size);
    return {origin.x, origin.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect r = canvasRect();
    Vec2 off = Mul(pivot, r.size());
    // Puts the pivot at (0, 0): a centred 100x100 element spans -50 to 50.
    return {-off.x, -off.y, r.width, r.height};
}

Vec2 RectTransform::pivotInCanvas() const {
    Rect r = canvasRect();
    return r.min() + Mul(pivot, r.size());
}

Rect RectTransform::screenRect() const {
    Canvas* root = canvas();
    Rect r = canvasRect();
    if (!root) return r;
    float s = root->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace engine
