// Parenting keeps the world pose, so the player rides from where it stepped on. Leaving any
// carrier detaches it, even one it has since left for another.
#include "course/player_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    other.transform().SetParent(&transform());
}

void PlayerTrigger::OnTriggerExit(engine::Collider& other) {
    // A player that is going away leaves in the middle of the frame's destroys; let it go as is.
    if (other.gameObject().destroyed() || other.tag() != "Player") return;
    other.transform().SetParent(nullptr);
}

}  // namespace game
