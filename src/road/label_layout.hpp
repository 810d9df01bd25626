// Keeps the memes' floating labels readable where many stand together: nearer labels win, a
// label that would cover part of a nearer one shrinks to its first row (the name), one that
// still overlaps is left out, and one that a wall hides from the camera is not drawn.
#pragma once
#include <cstdint>

#include "engine/scene/behaviour.hpp"

namespace game {

class LabelLayout : public engine::Behaviour {
  public:
    enum class Mode { Full, NameOnly, Hidden };

    // Real seconds between passes, so the labels settle even while the game is paused.
    float interval = 0.2f;
    // Layers whose solid colliders hide a label from the camera.
    uint32_t wallMask = 1u;
    // Screen pixels kept free between two labels.
    float gapPixels = 2;

    // One pass over the registered labels now.
    void Layout();
    void Update() override;

  private:
    float timer_ = 0;
};

}  // namespace game
