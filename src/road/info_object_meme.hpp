// Registers a meme's label object with the scene's label manager for as long as it exists.
#pragma once
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"

namespace game {

// A label's canvas and rows as the layout pass measured them the first time: labels are
// authored once and never move their rows, so later passes read no layout again.
struct LabelShape {
    bool measured = false;
    // Canvas units.
    engine::Vec2 size;
    engine::Vec2 pivot;
    struct Row {
        engine::Ref<engine::GameObject> object;
        engine::Rect area;
        engine::Ref<engine::Text> text;
    };
    std::vector<Row> rows;
};

class InfoObjectMeme : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> canvasTransform;
    // Kept by the label layout.
    LabelShape shape;

    // Faces the canvas horizontally toward `target`, without easing.
    void UpdateRotation(engine::Transform* target);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
