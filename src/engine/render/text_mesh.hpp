// A text label in the world: drawn at the object's position, facing the screen, with a size in
// metres so that it shrinks with distance like the objects around it.
#pragma once
#include <string>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class TextMesh : public Renderer {
public:
    explicit TextMesh(std::string text = {}, Color color = Color::White(), float size = 0.5f)
        : text(std::move(text)), color(color), size(size) {}

    std::string text;
    Color color;
    // Height of one line in world units.
    float size;

    // An empty label draws nothing.
    bool visible() const { return Renderer::visible() && !text.empty(); }

protected:
    void OnActiveChanged(bool active) override;
};

}  // namespace engine
