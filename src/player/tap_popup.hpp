// A short answer floating up where a trade was tapped ("-$60", "+$30"), then gone. It carries
// its own label below it, so a restyle only has to change this one component.
#pragma once
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class TextMesh;
}

namespace game {

class TapPopup : public engine::Behaviour {
  public:
    // The label it moves and fades; hidden while nothing is shown.
    engine::Ref<engine::TextMesh> label;
    float seconds = 1.2f;
    // Metres per second.
    float riseSpeed = 1.0f;

    // Starts again from `at` when a new answer comes while one is still up.
    void Show(engine::Vec3 at, std::string text, engine::Color color);
    bool showing() const { return _left > 0.0f; }

    void Update() override;

  private:
    float _left = 0.0f;
    engine::Color _color;
};

}  // namespace game
