/*
 * Builds the interface out of a few layered helpers: a placed rectangle, a panel on top of it, a
 * button on top of that, and a card window made of all three. Each helper creates its object under
 * the given parent and returns the component the caller is likely to adjust. Two canvas builders
 * supply the roots, one laid out for the screen at the design resolution and one standing in the
 * world. The sprites the game refers to by name are registered separately.
 */
#include "content/kit/ui_kit.hpp"

#include "engine/core/quat.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace content {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vec2;
using engine::World;

// Both anchors sit on one point, so the size is the rectangle's real size and the offset runs from
// that point to the pivot.
RectTransform& UiRect(World& world, const char* name, Transform& parent, const Place& place) {
    GameObject& go = world.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = place.anchor;
    rt.pivot = place.pivot;
    rt.anchoredPosition = place.offset;
    rt.sizeDelta = place.size;
    return rt;
}

RectTransform& UiStretch(World& world, const char* name, Transform& parent, Vec2 anchorMin,
                         Vec2 anchorMax, float inset) {
    GameObject& go = world.CreateObject(name, &parent);
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    // With spread anchors the size is added to the area between them, so a negative value shrinks
    // it. An inset of 10 gives -20, which the centred pivot shares out as 10 on each side.
    rt.sizeDelta = {-2 * inset, -2 * inset};
    return rt;
}

engine::Image& UiPanel(World& world, const char* name, Transform& parent, const Place& place,
                       engine::Color color) {
    auto& image = UiRect(world, name, parent, place).gameObject().AddComponent<engine::Image>();
    image.color = color;
    return image;
}

// Fills its parent, so the alignment places the words within the parent's rectangle.
engine::Text& UiText(World& world, Transform& parent, std::string text, int fontSize,
                     engine::TextAnchor alignment, engine::Color color) {
    GameObject& go = world.CreateObject("Text", &parent);
    go.AddComponent<RectTransform>().Stretch();
    auto& t = go.AddComponent<engine::Text>(std::move(text));
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    // The text lies over its parent; without this it could catch the pointer meant for the button
    // beneath.
    t.raycastTarget = false;
    return t;
}

// An empty callback leaves the button without a listener, which can be added later through the
// returned reference. An empty label makes no text object.
engine::Button& UiButton(World& world, const char* name, Transform& parent, const Place& place,
                         engine::Color color, const std::string& label, int fontSize,
                         std::function<void()> onClick) {
    engine::Image& face = UiPanel(world, name, parent, place, color);
    auto& button = face.gameObject().AddComponent<engine::Button>();
    if (onClick) button.onClick.push_back(std::move(onClick));
    if (!label.empty())
        UiText(world, face.transform(), label, fontSize, engine::TextAnchor::MiddleCenter,
               engine::Color::White());
    return button;
}

// Returns the dimming backdrop, which is what to show or hide, and the card, which is where
// content goes.
CardPanel MakeCardPanel(World& world, Transform& canvas, const char* name, const char* title,
                        Vec2 size, std::function<void()> onClose) {
    // The default place is a stand-by: Stretch on the next line replaces it so the backdrop covers
    // the whole canvas.
    engine::Image& dim = UiPanel(world, name, canvas, {}, {0, 0, 0, 0.55f});
    dim.gameObject().GetComponent<RectTransform>()->Stretch();
    // Centred in what the top banner leaves (7 % of the height), so the title and the close
    // button of a tall card are never under the ad.
    const float bannerShare = 0.07f;
    // Moving the centre down by half the banner's share centres the card in the rest. On a height
    // of 1000 units the banner takes 70 and the card moves down 35.
    engine::Image& card =
        UiPanel(world, "Card", dim.transform(),
                {.offset = {0, -kDesignResolution.y * bannerShare / 2}, .size = size},
                {0.1f, 0.12f, 0.2f, 0.97f});
    // Being centred, the title leaves 100 units free on either side. The close button takes up 96
    // of them on the right, 80 wide plus a 16 margin.
    auto& heading = UiRect(
        world, "Title", card.transform(),
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -16}, .size = {size.x - 200, 70}});
    UiText(world, heading.transform(), title, 52, engine::TextAnchor::MiddleCenter,
           engine::Color::White());
    // Pressing it runs `onClose` and nothing else, so the callback has to hide the panel itself.
    UiButton(world, "CloseButton", card.transform(),
             {.anchor = {1, 1}, .pivot = {1, 1}, .offset = {-16, -16}, .size = {80, 70}},
             {0.7f, 0.2f, 0.2f, 1}, "X", 40, std::move(onClose));
    // The panel starts hidden with its parts already built; showing it means activating the
    // backdrop.
    dim.gameObject().SetActive(false);
    return {&dim.gameObject(), &card.transform()};
}

engine::Canvas& ScreenCanvas(World& world, const char* name, int sortingOrder) {
    GameObject& go = world.CreateObject(name);
    go.AddComponent<RectTransform>();
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    auto& scaler = go.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = kDesignResolution;
    // Landscape windows keep the height; the screen-fit component may change it every frame.
    scaler.matchWidthOrHeight = 1;
    return canvas;
}

// The size is in canvas units and the scale turns them into world units: 200 units at 0.01 are 2
// wide, if the parent is not scaled.
engine::Canvas& WorldCanvas(World& world, const char* name, Transform* parent,
                            engine::Vec3 position, Vec2 size, float worldPerUnit) {
    GameObject& go = world.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalScale({worldPerUnit, worldPerUnit, worldPerUnit});
    // Canvases read along their +z; the label components turn the parent's +z toward the camera.
    go.transform().SetLocalRotation(engine::Quat::Euler(0, 180, 0));
    auto& rt = go.AddComponent<RectTransform>();
    rt.sizeDelta = size;
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    return canvas;
}

}  // namespace content

namespace content {

// Ties each name to a colour and a shape. The coin is the same circle in gold, so the plain one
// stays white for uses that bring their own colour.
void RegisterGameSprites(engine::World& world) {
    auto& sprites = world.Service<engine::SpriteRegistry>();
    sprites.Register({kSpriteCircle, engine::Color::White(), engine::SpriteShape::Circle});
    sprites.Register({kSpriteCoin, {1.0f, 0.82f, 0.15f, 1}, engine::SpriteShape::Circle});
    sprites.Register({kSpriteStar, {1.0f, 0.85f, 0.3f, 1}, engine::SpriteShape::Star});
}

}  // namespace content
