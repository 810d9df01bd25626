#include "content/main_level/door_pad.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/scene/game_object.hpp"
#include "rivals/button_house.hpp"

namespace content {

void DoorPad::OnTriggerEnter(engine::Collider& other) {
    // The character's capsule, not its reach or a carried meme.
    if (!dynamic_cast<engine::CharacterController*>(&other)) return;
    if (!other.gameObject().CompareTag("Player")) return;
    if (game::ButtonHouse* b = button.get()) b->CloseDoor();
}

}  // namespace content
