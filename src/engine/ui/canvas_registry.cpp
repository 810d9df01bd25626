// Canvas bookkeeping and the back-to-front order shared by drawing and hit tests.
#include "engine/ui/canvas_registry.hpp"

#include <algorithm>

#include "engine/camera/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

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
    if (!go.activeInHierarchy()) return;
    if (auto* r = go.GetComponent<RectTransform>()) out.push_back(r);
    for (Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

void CanvasRegistry::Add(Canvas* canvas) {
    if (canvas->registryIndex_ >= 0) return;
    canvas->registryIndex_ = static_cast<int>(canvases_.size());
    canvas->activation_ = ++activations_;
    canvases_.push_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
    const int i = canvas->registryIndex_;
    if (i < 0 || i >= static_cast<int>(canvases_.size()) || canvases_[i] != canvas) return;
    Canvas* last = canvases_.back();
    canvases_[i] = last;
    last->registryIndex_ = i;
    canvases_.pop_back();
    canvas->registryIndex_ = -1;
}

std::vector<Canvas*> CanvasRegistry::DrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (!c->destroyed() && c->isRootCanvas()) roots.push_back(c);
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
