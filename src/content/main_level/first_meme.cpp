/*
 * Places one meme, working in the road's local frame, when no balance is stored.
 */
#include "content/main_level/first_meme.hpp"

#include "economy/manager_ui.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"

namespace content {

void FirstMeme::Start() {
    engine::Transform* along = road.get();
    engine::Transform* house = playerHouse.get();
    // A stored balance means the game has been played before.
    if (!along || !house || !meme || game::JsonSaveSystem::HasKey(world(), game::ManagerUI::kMoneyKey))
        return;
    engine::Vec3 local = along->InverseTransformPoint(house->position());
    float side = local.x >= 0 ? 1.0f : -1.0f;
    // With the road unrotated at the origin and a house at (-20, 0, 0), side is -1 and the meme
    // starts at (-2, 0, -14).
    engine::Vec3 at = along->TransformPoint({side * lane, 0, local.z - lead});
    world().Instantiate(meme, at, along->rotation());
}

}  // namespace content
