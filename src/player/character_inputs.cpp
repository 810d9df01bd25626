#include "player/character_inputs.hpp"

namespace game {

void CharacterInputs::OnMove(engine::Vec2 value) {
    if (isRace) return;
    MoveInput(value);
}

void CharacterInputs::OnJump(bool pressed) {
    if (isRace) return;
    JumpInput(pressed);
}

// Sprinting stays available in a race.
void CharacterInputs::OnSprint(bool pressed) {
    SprintInput(pressed);
}

}  // namespace game
