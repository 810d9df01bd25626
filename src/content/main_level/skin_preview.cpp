/*
 * Builds a flat figure from coloured UI images and lets it be redressed later without rebuilding.
 * MakeSkinPreview creates the pieces once and files them in the component's lists; Show then only
 * recolours and toggles what those lists hold. A piece may sit in two lists, one deciding its
 * colour and the other its visibility.
 */
#include "content/main_level/skin_preview.hpp"

#include "content/kit/ui_kit.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"

namespace content {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

Image& Piece(engine::World& world, engine::Transform& parent, const char* name, Vec2 at, Vec2 size,
             const char* sprite = nullptr) {
    Image& image = UiPanel(world, name, parent, {.anchor = {0.5f, 0}, .offset = at, .size = size},
                           Color::White());
    if (sprite) image.sprite = sprite;
    // Lets taps pass through the picture to the button it decorates.
    image.raycastTarget = false;
    return image;
}

}  // namespace

void SkinPreview::Show(const FigureLook& look, Color shirtColor, Color hairColor) {
    auto paint = [](auto& images, Color c) {
        for (auto& i : images)
            if (Image* image = i.get()) image->color = c;
    };
    paint(shirt, shirtColor);
    paint(hair, hairColor);
    paint(pants, look.pants);
    paint(skin, look.skin);
    // The cap pieces and the long hair are alternatives: exactly one of the two sets is switched
    // on, according to look.cap.
    for (auto& i : cap)
        if (Image* image = i.get()) image->gameObject().SetActive(look.cap);
    for (auto& i : longHair)
        if (Image* image = i.get()) image->gameObject().SetActive(!look.cap);
}

SkinPreview& MakeSkinPreview(engine::World& world, engine::Transform& parent,
                             const FigureLook& look, Color shirtColor, Color hairColor) {
    auto& p = parent.gameObject().AddComponent<SkinPreview>();
    for (float x : {-14.0f, 14.0f})
        p.pants.emplace_back(Piece(world, parent, "Leg", {x, 64}, {22, 50}));
    for (float x : {-42.0f, 42.0f})
        p.shirt.emplace_back(Piece(world, parent, "Arm", {x, 114}, {16, 52}));
    p.shirt.emplace_back(Piece(world, parent, "Shirt", {0, 116}, {64, 60}));
    Image& tail = Piece(world, parent, "Tail", {0, 164}, {56, 46}, kSpriteCircle);
    // Being in hair gives the tail its colour, and being in longHair hides it when a cap is worn.
    p.hair.emplace_back(tail);
    p.longHair.emplace_back(tail);
    p.skin.emplace_back(Piece(world, parent, "Face", {0, 174}, {50, 50}, kSpriteCircle));
    for (Image* cap : {&Piece(world, parent, "Cap", {0, 194}, {54, 22}),
                       &Piece(world, parent, "Peak", {12, 186}, {44, 8})}) {
        // The cap is filed under hair as well, so it is painted with the hair colour.
        p.hair.emplace_back(*cap);
        p.cap.emplace_back(*cap);
    }
    Image& top = Piece(world, parent, "Hair", {0, 196}, {56, 20});
    p.hair.emplace_back(top);
    p.longHair.emplace_back(top);
    for (float x : {-9.0f, 9.0f})
        Piece(world, parent, "Eye", {x, 176}, {7, 9}, kSpriteCircle).color = {0.1f, 0.1f, 0.12f, 1};
    // Must come after the lists are filled, since the pieces start out white with both cap and
    // hair present.
    p.Show(look, shirtColor, hairColor);
    return p;
}

}  // namespace content
