// Deals the level's houses to random candidate spots once, when the level starts, so every run
// begins with its own layout.
#pragma once
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/transform.hpp"

namespace game {

class SpawnerStartHouse : public engine::Behaviour {
  public:
    // No more houses than this are ever moved.
    static constexpr int kMaxHouses = 8;

    // Configuration: whole houses (slots, door and button travel with them) and their spots.
    std::vector<engine::Ref<engine::GameObject>> houses;
    std::vector<engine::Ref<engine::Transform>> pointsHouses;

    void Start() override;
};

}  // namespace game
