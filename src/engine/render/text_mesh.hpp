// A text label in the world: drawn at the object's position, facing the screen, with a size in
// metres so that it shrinks with distance like the objects around it.
#pragma once
#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class TextMesh : public Component {
public:
    explicit TextMesh(std::string text = {}, Color color = Color::White(), float size = 0.5f)
        : text(std::move(text)), color(color), size(size) {}

    std::string text;
    Color color;
    // Height of one line in world units.
    float size;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool visible() const;

    int registrySlot = -1;

protected:
    void OnActiveChanged(bool active) override;

private:
    bool enabled_ = true;
};

}  // namespace engine
