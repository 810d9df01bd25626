/*
 * Copies the character's isHandSword flag to the control's active state in the late update,
 * writing only when the two differ.
 */
#include "content/kit/armed_control.hpp"

#include "engine/scene/game_object.hpp"
#include "player/third_person_controller.hpp"

namespace content {

void ArmedControl::LateUpdate() {
    game::ThirdPersonController* c = character.get();
    engine::GameObject* shown = control.get();
    if (!c || !shown) return;
    if (shown->activeSelf() != c->isHandSword) shown->SetActive(c->isHandSword);
}

}  // namespace content
