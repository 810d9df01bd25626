// A UI image: a named sprite (or a plain rectangle when none) tinted by its colour.
#pragma once
#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string spriteName, Color tint = Color::White()) : sprite(std::move(spriteName)) {
        color = tint;
    }

    // Name in the sprite registry; empty draws a plain rectangle.
    std::string sprite;
    // Share of the image drawn, 0..1, left to right (progress bars).
    float fillAmount = 1;
};

}  // namespace engine
