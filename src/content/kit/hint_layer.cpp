/*
 * Builds a full-size hint layer under the given canvas and returns the hints component that sits
 * on it. The component gets pointers to the parts it works with: the hollow frame, the text, the
 * box and the panels that can block it. The frame is made before the box, so the box lies over it
 * where the two meet. The text starts empty and is left for the component to fill.
 */
#include "content/kit/hint_layer.hpp"

#include "content/kit/first_run_hints.hpp"
#include "content/kit/ui_kit.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace content {

using engine::Color;
using engine::World;

namespace {

constexpr Color kBox{0.08f, 0.1f, 0.18f, 0.9f};
constexpr Color kFrame{1, 0.85f, 0.2f, 1};

// A hollow frame of four bars; it stops no taps.
engine::RectTransform& Frame(World& world, engine::Transform& parent) {
    auto& frame = UiRect(world, "HintFrame", parent, {.size = {100, 100}});
    const struct {
        engine::Vec2 min, max;
        engine::Vec2 size;
    } bars[] = {{{0, 0}, {1, 0}, {0, 6}}, {{0, 1}, {1, 1}, {0, 6}},
                {{0, 0}, {0, 1}, {6, 0}}, {{1, 0}, {1, 1}, {6, 0}}};
    // Each bar is anchored along one whole edge, so its size adds nothing along that edge and 6
    // units across it. The first runs from {0, 0} to {1, 0} with size {0, 6}: as wide as the frame
    // and 6 thick. Resizing the frame therefore moves and stretches the bars with no further code.
    for (const auto& b : bars) {
        engine::Image& bar = UiPanel(world, "Bar", frame.transform(), {}, kFrame);
        bar.raycastTarget = false;
        auto* rt = bar.gameObject().GetComponent<engine::RectTransform>();
        rt->anchorMin = b.min;
        rt->anchorMax = b.max;
        rt->anchoredPosition = {};
        rt->sizeDelta = b.size;
    }
    return frame;
}

}  // namespace

game::FirstRunHints& BuildHintLayer(World& world, engine::Transform& canvas,
                                    engine::Transform* panels) {
    // Over the HUD's controls and panels, in the HUD's own scale.
    engine::Transform& layer = UiStretch(world, "Hints", canvas, {0, 0}, {1, 1}).transform();
    auto& hints = layer.gameObject().AddComponent<game::FirstRunHints>();
    hints.frame = &Frame(world, layer);
    engine::Image& box = UiPanel(world, "HintBox", layer, {.size = {580, 150}}, kBox);
    box.raycastTarget = false;
    auto& inset = UiStretch(world, "Inset", box.transform(), {0, 0}, {1, 1}, 14);
    hints.text = &UiText(world, inset.transform(), "", 32, engine::TextAnchor::MiddleCenter,
                         Color::White());
    auto& tip = UiRect(world, "Tip", box.transform(),
                       {.anchor = {1, 0}, .pivot = {1, 0}, .offset = {-10, 4}, .size = {200, 26}});
    UiText(world, tip.transform(), "tap to close", 20, engine::TextAnchor::LowerRight,
           {0.75f, 0.8f, 0.9f, 1});
    hints.box = box.gameObject().GetComponent<engine::RectTransform>();
    hints.blockers = panels;
    return hints;
}

}  // namespace content
