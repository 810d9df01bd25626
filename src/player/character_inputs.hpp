// The player character's input record: what the controls ask of it this frame (move, jump,
// sprint). The on-screen controls call the setters; keyboard and game pads arrive as actions.
#pragma once
#include "engine/core/vec.hpp"
#include "engine/input/input.hpp"
#include "monetisation/pending_press.hpp"

namespace game {

class CharacterInputs : public PendingPress, public engine::InputActionHandler {
  public:
    // x right, y forward; only zero or not matters to the character.
    engine::Vec2 move;
    // Stays set until the control releases it or the character clears it in the air.
    bool jump = false;
    bool sprint = false;
    // Keeps keyboard and pad moves and jumps away (a scene setting).
    bool isRace = false;

    void MoveInput(engine::Vec2 newMoveDirection) { move = newMoveDirection; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    void SprintInput(bool newSprintState) { sprint = newSprintState; }
    void DropPendingPress() override { jump = false; }

    void OnMove(engine::Vec2 value) override;
    void OnJump(bool pressed) override;
    void OnSprint(bool pressed) override;
};

}  // namespace game
