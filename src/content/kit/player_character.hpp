// The player's character: capsule, animator, input record, the motion controller, the choice
// between two figures, the collecting volume that empties income counters on the way past, and
// the holder that the world-space action buttons ride on.
#pragma once

namespace engine {
class AudioSource;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
class Transform;
class World;
}  // namespace engine

namespace game {
class CharacterInputs;
class ManagerUI;
class SborMoney;
class ThirdPersonController;
}  // namespace game

namespace content {

struct Figure;
struct FigureLook;

// The default look of figure 0 (the first character) or 1 (the second).
const FigureLook& PlayerLook(int figure);

struct PlayerSetup {
    engine::Transform* home = nullptr;
    engine::GameObject* camera = nullptr;
    engine::AudioSource* sound = nullptr;
    game::ManagerUI* wallet = nullptr;
    // Shown only while the camera is near it.
    engine::Transform* sign = nullptr;
};

struct Player {
    engine::GameObject* object = nullptr;
    game::ThirdPersonController* controller = nullptr;
    game::CharacterInputs* inputs = nullptr;
    game::SborMoney* collector = nullptr;
    // The world-space buttons over memes hang here.
    engine::Transform* buttonHolder = nullptr;
    // The two figures; one is shown.
    engine::GameObject* figure1 = nullptr;
    engine::GameObject* figure2 = nullptr;
    engine::Transform* hand1 = nullptr;
    engine::Transform* hand2 = nullptr;
    // Body and hair of each figure, which skins repaint.
    engine::SkinnedMeshRenderer* torso[2] = {nullptr, nullptr};
    engine::MeshRenderer* hair[2] = {nullptr, nullptr};
};

inline constexpr const char* kPlayerLayerName = "Player";
inline constexpr int kPlayerLayer = 8;

Player BuildPlayer(engine::World& world, const PlayerSetup& setup);

}  // namespace content
