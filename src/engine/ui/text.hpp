// A UI text: its string, size, colour and alignment inside its rectangle.
#pragma once
#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }
    explicit Text(std::string s) : Text() { text = std::move(s); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
