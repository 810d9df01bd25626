// Canvas bookkeeping and the back-to-front order shared by drawing and hit tests.
#include "engine/ui/canvas_registry.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/core/slot_list.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// Ranks by effectiveMode(), not renderMode, so a camera canvas without a camera sorts among the
// overlays. Tier 1 thus implies a camera, which DrawOrder depends on when it reads the depth.
int Tier(const Canvas& c) {
    switch (c.effectiveMode()) {
        case RenderMode::WorldSpace: return 0;
        case RenderMode::ScreenSpaceCamera: return 1;
        case RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}

void Collect(const Transform& t, std::vector<RectTransform*>& out) {
    const GameObject& go = t.gameObject();
    // Cuts off the whole branch below an inactive object.
    if (!go.activeInHierarchy()) return;
    // An object without a RectTransform is left out, but its children are still visited.
    if (auto* r = go.GetComponent<RectTransform>()) out.push_back(r);
    for (Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

void CanvasRegistry::Add(Canvas* canvas) {
    if (AddTo(canvases_, *canvas, &Canvas::registryIndex_)) canvas->activation_ = ++activations_;
}

void CanvasRegistry::Remove(Canvas* canvas) { RemoveFrom(canvases_, *canvas, &Canvas::registryIndex_); }

std::vector<Canvas*> CanvasRegistry::DrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (!c->destroyed() && c->isRootCanvas()) roots.push_back(c);
    // canvases_ has no fixed order and std::sort is not stable, so the comparison has to settle
    // ties itself; the activation number does so last. Camera depth outranks sortingOrder: a
    // canvas at depth 0 with order 10 is still drawn behind one at depth 1 with order 0.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        int ta = Tier(*a), tb = Tier(*b);
        if (ta != tb) return ta < tb;
        if (ta == 1) {
            float da = a->eventCamera()->depth, db = b->eventCamera()->depth;
            if (da != db) return da < db;
        }
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->activation_ < b->activation_;
    });
    return roots;
}

std::vector<RectTransform*> CanvasRegistry::Elements(const Canvas& canvas) {
    std::vector<RectTransform*> out;
    Collect(canvas.transform(), out);
    return out;
}

}  // namespace engine
