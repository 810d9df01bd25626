// Draws the retained UI model and the world-space labels into Dear ImGui draw lists: images
// (colour rectangles or sprite icons), texts, buttons with a pressed look, sliders and toggles
// from their state. Nothing hidden or disabled is drawn.
#pragma once
#include "engine/core/vec.hpp"

struct ImDrawList;
struct ImFont;

namespace engine {

class World;

class UiDrawer {
public:
    UiDrawer(World& world, ImFont* font) : world_(world), font_(font) {}

    // Labels of TextMesh components, under the canvases; first in a frame.
    void DrawLabels(ImDrawList& list, Vec2 screen);
    // Every canvas, back to front.
    void DrawCanvases(ImDrawList& list, Vec2 screen);
    int elementsDrawn() const { return elementsDrawn_; }

private:
    World& world_;
    ImFont* font_;
    int elementsDrawn_ = 0;
};

}  // namespace engine
