// A house: walls open toward the road, thirteen slots in two rows with a pad each, the base that
// owns them and its trigger, the door left open, a name sign and spots for the door button and
// the owner's return. The player's house adds the video-slot trigger and its eight places.
#pragma once
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/template.hpp"

namespace engine {
class GameObject;
class NavMeshGate;
class Transform;
class World;
}  // namespace engine

namespace game {
class TargetPointManager;
}

namespace content {

struct HouseSpec {
    std::string name;
    int person = 0;
    engine::Color wall{0.8f, 0.8f, 0.8f, 1};
    std::string sign;
    // Who lives there, as shown over the owner's head.
    std::string owner;
    std::vector<engine::Template> memeTemplates;
};

struct House {
    engine::GameObject* root = nullptr;
    game::TargetPointManager* base = nullptr;
    // Where the owner starts and returns to, facing the road.
    engine::Transform* home = nullptr;
    // Where the door button stands, outside by the opening.
    engine::Transform* buttonSpot = nullptr;
    // The barrier across the opening, hidden while the door is open.
    engine::GameObject* door = nullptr;
    // The opening on the navigation mesh, closed while the door stands.
    engine::NavMeshGate* doorway = nullptr;
    // The sign over the back wall, a world-space canvas.
    engine::Transform* sign = nullptr;
    std::string owner;
};

inline constexpr int kHouseSlots = 13;

House BuildHouse(engine::World& world, const HouseSpec& spec);

}  // namespace content
