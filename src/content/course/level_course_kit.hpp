// What both course levels share: camera, music, the player at its start, the touch controls,
// the pause menu, the dead zone under the course with its game-over panel, platforms and the
// finish volume. Private to the course's sources.
#pragma once
#include "content/kit/hud.hpp"
#include "content/kit/menus.hpp"
#include "content/kit/player_character.hpp"
#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"

namespace engine {
class AudioSource;
class GameObject;
class OrbitRig;
class ParticleSystem;
class Transform;
class World;
}  // namespace engine

namespace game {
class DeadZone;
class RunRestart;
}

namespace content {

struct Course {
    engine::World& world;
    int scene = 0;
    engine::GameObject* camera = nullptr;
    engine::OrbitRig* rig = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::Transform* start = nullptr;
    Player player;
    Hud hud;
    Menus menus;
    // The game-over panel and its restart and leave buttons, which every dead zone opens.
    engine::GameObject* gameOver = nullptr;
    engine::GameObject* restart = nullptr;
    engine::GameObject* leave = nullptr;
    engine::ParticleSystem* deadParticle = nullptr;
    game::DeadZone* deadZone = nullptr;
    // Brings a fallen player back on the last safe platform it reached.
    game::RunRestart* runRestart = nullptr;
};

// Camera, audio, the player standing at `start`, HUD, pause menu and the dead zone, which
// spreads `deadHalfSize` metres each way along x and z about `deadCentre`, under the course.
Course BeginCourse(engine::World& world, int scene, engine::Vec3 start, engine::Vec3 deadCentre,
                   engine::Vec2 deadHalfSize);

// Makes `go`'s trigger end the run like the water does.
game::DeadZone& ArmDeadZone(Course& course, engine::GameObject& go);

// A solid slab the player stands on: an unscaled root, at `position`, holding the box of
// `size` as its child named kSlabBodyName.
inline constexpr const char* kSlabBodyName = "Body";
engine::GameObject& Slab(Course& course, const char* name, engine::Vec3 position,
                         engine::Vec3 size, engine::Color color);

// A trigger volume over the top of a slab of `size`, `height` metres tall, where things that
// watch the player land hang.
engine::GameObject& TopTrigger(Course& course, engine::GameObject& slab, engine::Vec3 size,
                               float height = 1.0f);

// A slab that stays put: landing on it makes it the point a fallen run starts again from.
engine::GameObject& SafeSlab(Course& course, const char* name, engine::Vec3 position,
                             engine::Vec3 size, engine::Color color);

// A slab whose top carries the player along.
engine::GameObject& CarrierSlab(Course& course, const char* name, engine::Vec3 position,
                                engine::Vec3 size, engine::Color color);

// The finish pad with its flag: the player stepping on it loads scene `next`.
engine::GameObject& FinishPad(Course& course, engine::Vec3 position, int next);

// Loads its scene once when the player enters.
class CourseFinish : public engine::Behaviour {
  public:
    int next = 0;
    bool reached = false;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace content
