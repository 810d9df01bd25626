// Weapon strength: sits on a weapon's hit volume. Whoever that volume touches is knocked back
// with this force; hits are recognised by this component on the other collider, not by a tag.
#pragma once
#include "engine/scene/component.hpp"

namespace game {

class BitaScoreStrong : public engine::Component {
  public:
    // The push of a hit at its start, in units per second.
    float scoreStrong = 0.0f;
};

}  // namespace game
