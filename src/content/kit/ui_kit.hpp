// Building blocks for the game's screens: rectangles placed by anchors, panels, texts and
// buttons, and world-space canvases for labels that float over objects.
#pragma once
#include <functional>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace content {

// The colour of money on every panel: the balance, prices, gifts.
inline constexpr engine::Color kMoneyGold{1, 0.86f, 0.3f, 1};

// Where a rectangle sits in its parent: anchor point (fractions of the parent), its own pivot,
// the pivot's offset from the anchor and its size, in canvas units.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 offset;
    engine::Vec2 size{100, 100};
};

engine::RectTransform& UiRect(engine::World& world, const char* name, engine::Transform& parent,
                              const Place& place);
// A rectangle stretched between two anchors of its parent, inset by `inset` units on each side.
engine::RectTransform& UiStretch(engine::World& world, const char* name, engine::Transform& parent,
                                 engine::Vec2 anchorMin, engine::Vec2 anchorMax, float inset = 0);

engine::Image& UiPanel(engine::World& world, const char* name, engine::Transform& parent,
                       const Place& place, engine::Color color);

// A text filling its parent; it never stops taps.
engine::Text& UiText(engine::World& world, engine::Transform& parent, std::string text,
                     int fontSize, engine::TextAnchor alignment, engine::Color color);

engine::Button& UiButton(engine::World& world, const char* name, engine::Transform& parent,
                         const Place& place, engine::Color color, const std::string& label,
                         int fontSize, std::function<void()> onClick);

// A full-screen dim that keeps taps off what lies under it, holding a card with a title and a
// close button; hidden until shown.
struct CardPanel {
    engine::GameObject* root = nullptr;
    engine::Transform* card = nullptr;
};
CardPanel MakeCardPanel(engine::World& world, engine::Transform& canvas, const char* name,
                        const char* title, engine::Vec2 size, std::function<void()> onClose);

// A screen overlay canvas fitted to the portrait design resolution; higher orders draw on top.
engine::Canvas& ScreenCanvas(engine::World& world, const char* name, int sortingOrder);

// A world-space canvas of `size` canvas units at `worldPerUnit` metres each, centred on its
// object, which is placed at `position` under `parent`.
engine::Canvas& WorldCanvas(engine::World& world, const char* name, engine::Transform* parent,
                            engine::Vec3 position, engine::Vec2 size, float worldPerUnit);

inline constexpr engine::Vec2 kDesignResolution{720, 1280};

// Sprite names the game's screens use.
inline constexpr const char* kSpriteCircle = "Circle";
inline constexpr const char* kSpriteCoin = "Coin";
inline constexpr const char* kSpriteStar = "Star";

void RegisterGameSprites(engine::World& world);

}  // namespace content
