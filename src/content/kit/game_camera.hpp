// The camera every playable level uses: the tagged main camera, fitted to the screen, on an
// orbit rig that follows the character and keeps in front of walls.
#pragma once
#include "engine/core/vec.hpp"

namespace engine {
class GameObject;
class OrbitRig;
class World;
}  // namespace engine

namespace content {

struct GameCameraSettings {
    engine::Vec3 position;
    float distance = 12;
    float pitch = 30;  // degrees above the character
    float fogStart = 70;
    float fogEnd = 220;
};

struct GameCamera {
    engine::GameObject* object = nullptr;
    engine::OrbitRig* rig = nullptr;
};

GameCamera BuildGameCamera(engine::World& world, const GameCameraSettings& settings);

}  // namespace content
