// A small picture of the player's figure in a skin, made of UI shapes: legs, shirt and arms,
// face and hair or cap, for the skin buttons. It never stops taps.
#pragma once
#include <vector>

#include "content/kit/figure.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Image;
class Transform;
class World;
}  // namespace engine

namespace content {

class SkinPreview : public engine::Component {
  public:
    // Draws the figure of `look` wearing `shirt` and `hair`.
    void Show(const FigureLook& look, engine::Color shirt, engine::Color hair);

    std::vector<engine::Ref<engine::Image>> shirt, hair, pants, skin, cap, longHair;
};

// Builds the picture inside `parent` (about 180 x 210 units).
SkinPreview& MakeSkinPreview(engine::World& world, engine::Transform& parent,
                             const FigureLook& look, engine::Color shirt, engine::Color hair);

}  // namespace content
