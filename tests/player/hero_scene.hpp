// Test scene for the player's character: a floor, a home point, a main camera and the player
// object with its capsule, animator, sound source, input record and controller.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"
#include "support/temp_world.hpp"

namespace hero {

// Frames and Seconds both advance by this step, so Frames(30) is half a second of game time.
inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kPlayerLayer = 8;

// The parameters the character writes; the jump state calls JumpSound shortly after it starts.
inline std::shared_ptr<const engine::AnimatorController> Controller() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    // Each call builds a new controller. A scene that needs more states copies it and appends to
    // the copy, as the result is const.
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Hero";
    // Attack is declared but no transition here uses it. RunSpeed starts at 1, the value for
    // normal running.
    c->parameters = {{.name = "Speed"},
                     {.name = "Grounded", .type = AnimatorParameterType::Bool},
                     {.name = "Jump", .type = AnimatorParameterType::Bool},
                     {.name = "isFall", .type = AnimatorParameterType::Bool},
                     {.name = "isDrag", .type = AnimatorParameterType::Bool},
                     {.name = "Attack", .type = AnimatorParameterType::Trigger},
                     {.name = "RunSpeed", .defaultFloat = 1}};
    c->states = {{.name = "Idle"},
                 {.name = "Jump", .length = 0.5f, .loop = false, .events = {{0.05f, "JumpSound"}}}};
    // Neither transition waits for the clip, so the Jump state lasts until the Jump parameter is
    // false, even beyond its 0.5 seconds.
    c->transitions = {
        {.from = "Idle", .to = "Jump", .conditions = {{.parameter = "Jump"}}},
        {.from = "Jump",
         .to = "Idle",
         .conditions = {{.mode = AnimatorConditionMode::IfNot, .parameter = "Jump"}}}};
    return c;
}

// The samples are all zero, so the clip is silent. Its name is what Plays looks up.
inline engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.0f));
}

// Members are initialised in the order they are declared, and each one uses earlier ones: the
// world needs tw, the components need player, and vfx needs home. Reordering them would use
// references that are not bound yet.
struct Scene {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Transform& home = MakeHome();
    engine::GameObject& camera = world.CreateObject("Main Camera");
    engine::GameObject& player = world.CreateObject("Player");
    engine::CharacterController& capsule = player.AddComponent<engine::CharacterController>();
    engine::Animator& animator = player.AddComponent<engine::Animator>();
    engine::AudioSource& sound = player.AddComponent<engine::AudioSource>();
    game::CharacterInputs& inputs = player.AddComponent<game::CharacterInputs>();
    game::ThirdPersonController& tpc = player.AddComponent<game::ThirdPersonController>();
    engine::ParticleSystem& vfx =
        world.CreateObject("HomeVfx", &home).AddComponent<engine::ParticleSystem>();

    // Wires the controller once all components exist and runs no frame, so a test or a derived
    // scene can still change the setup before the first step.
    Scene() {
        engine::GameObject& floor = world.CreateObject("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. It reaches 200 units
        // from the origin along x and z, which covers home at z = -40.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {400, 1, 400};
        camera.tag = "MainCamera";
        world.SetLayerName(kPlayerLayer, "Player");
        player.layer = kPlayerLayer;
        player.tag = "Player";
        // In the air and 40 units from home, so standing at home later means the character was
        // moved there.
        player.transform().SetPosition({0, 5, 0});
        // Feet at the object's origin.
        capsule.center = {0, 1, 0};
        animator.SetRuntimeAnimatorController(Controller());
        tpc.pointRestartPlayer = home;
        tpc._mainCamera = camera;
        tpc.vfxHouse = vfx;
        tpc.sound = sound;
        tpc.clipJump = Clip("Jump");
        tpc.clipHit = Clip("Hit");
        // The player's own layer is left out of the mask, so its capsule does not count as ground.
        tpc.GroundLayers = world.LayerMask({"Default"});
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(double s) { world.Run(s, kFrame); }
    engine::Vec3 position() const { return player.transform().position(); }
    // The count runs from the start of the scene, so a second swing gives 2, not 1.
    size_t Plays(const char* clip) { return world.Service<engine::AudioMixer>().CountPlays(clip); }

  private:
    // Called from a member initialiser, so it may use only members declared before home, which
    // here means world.
    engine::Transform& MakeHome() {
        engine::Transform& t = world.CreateObject("Home").transform();
        // The 30 degree turn makes home's rotation differ from the default one.
        t.SetPositionAndRotation({0, 0, -40}, engine::Quat::Euler(0, 30, 0));
        return t;
    }
};

}  // namespace hero
