/*
 * Assembles the playable character under one tagged object and returns a record of pointers to the
 * parts other code works with. The animator has to be on that object before the figures are built,
 * because the figure choice looks it up there. Both figures are made up front under the same
 * parent and the second is switched off, so the two share one capsule, controller and collecting
 * volume. Camera, wallet, sign, home and audio source come from the setup, while the clips come
 * from the World's sounds.
 */
#include "content/kit/player_character.hpp"

#include "content/kit/character_animators.hpp"
#include "content/kit/figure.hpp"
#include "content/kit/load_pers.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "economy/manager_ui.hpp"
#include "economy/sbor_money.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/world.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::World;

// Any number other than 1 gives the first look, so a bad index cannot read past the table. The
// table is built once and shared, which is why a reference can be returned.
const FigureLook& PlayerLook(int figure) {
    static const FigureLook looks[2] = {{.shirt = {0.2f, 0.5f, 0.95f, 1},
                                         .pants = {0.2f, 0.22f, 0.35f, 1},
                                         .hair = {0.9f, 0.2f, 0.2f, 1},
                                         .cap = true},
                                        {.shirt = {0.95f, 0.45f, 0.7f, 1},
                                         .pants = {0.35f, 0.3f, 0.6f, 1},
                                         .hair = {0.45f, 0.25f, 0.1f, 1},
                                         .cap = false}};
    return looks[figure == 1 ? 1 : 0];
}

namespace {

// Sets up a particle effect one unit above its parent and does not start it; whoever receives the
// reference does that.
engine::ParticleSystem& Burst(World& world, const char* name, engine::Transform* parent,
                              Color color, int count) {
    GameObject& go = world.CreateObject(name, parent);
    go.transform().SetLocalPosition({0, 1, 0});
    auto& fx = go.AddComponent<engine::ParticleSystem>();
    fx.color = color;
    fx.count = count;
    fx.duration = 0.8f;
    fx.startSpeed = 4;
    return fx;
}

// Income counters that come inside pay out; it rides with the character.
game::SborMoney& Collector(World& world, GameObject& player, const PlayerSetup& setup) {
    GameObject& go = world.CreateObject("Collector", &player.transform());
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // With the centre at height 1 the box covers heights 0 to 2, and 0.6 to either side. The
    // character's capsule has a radius of 0.4, so the trigger reaches 0.2 beyond it and touches
    // things the body merely passes.
    box.size = {1.2f, 2, 1.2f};
    box.center = {0, 1, 0};
    auto& sbor = go.AddComponent<game::SborMoney>();
    sbor.managerUI = setup.wallet;
    sbor.sound = setup.sound;
    sbor.clip = GameSounds(world).coin;
    sbor.vfx = &Burst(world, "CoinBurst", &go.transform(), {1, 0.85f, 0.2f, 1}, 20);
    return sbor;
}

// Needs the Animator already on the player, since it is fetched with GetComponent below. It fills
// the figure fields of `p`, index 0 for the first figure and 1 for the second.
void Figures(World& world, GameObject& player, Player& p) {
    auto& resources = world.Service<engine::AnimatorControllers>();
    Figure boy = BuildFigure(world, "Pers1", &player.transform(), PlayerLook(0));
    Figure girl = BuildFigure(world, "Pers2", &player.transform(), PlayerLook(1));
    PoseFigure(boy, player);
    PoseFigure(girl, player);
    // The first figure unless the stored choice says otherwise.
    girl.root->SetActive(false);
    // Gets both avatars and both figure roots, so a swap has everything at hand without building a
    // figure again.
    auto& choice = player.AddComponent<game::LoadPers>();
    choice.anim = player.GetComponent<engine::Animator>();
    choice.pers1 = resources.LoadAvatar(game::LoadPers::kPers1Controller);
    choice.pers2 = resources.LoadAvatar(game::LoadPers::kPers2Controller);
    choice.p1 = boy.root;
    choice.p2 = girl.root;
    p.figure1 = boy.root;
    p.figure2 = girl.root;
    p.hand1 = boy.hand;
    p.hand2 = girl.hand;
    p.torso[0] = boy.torso;
    p.torso[1] = girl.torso;
    p.hair[0] = boy.hair;
    p.hair[1] = girl.hair;
}

}  // namespace

Player BuildPlayer(World& world, const PlayerSetup& setup) {
    // Comes first because the animator further down loads one of the character controllers by its
    // key.
    RegisterCharacterAnimators(world);
    world.SetLayerName(kPlayerLayer, kPlayerLayerName);
    Player p;
    GameObject& player = world.CreateObject("Player");
    player.tag = "Player";
    player.layer = kPlayerLayer;
    p.object = &player;

    auto& capsule = player.AddComponent<engine::CharacterController>();
    capsule.radius = 0.4f;
    // The centre below is half of this height, so the capsule spans 0 to 2. Change the two
    // together, or the feet leave the origin.
    capsule.height = 2.0f;
    // Feet at the object's origin.
    capsule.center = {0, 1.0f, 0};
    capsule.stepOffset = 0.35f;
    capsule.slopeLimit = 45;
    auto& animator = player.AddComponent<engine::Animator>();
    // Starts with the first figure's controller, matching the figure that Figures leaves active.
    animator.SetRuntimeAnimatorController(
        world.Service<engine::AnimatorControllers>().Load(game::LoadPers::kPers1Controller));
    p.inputs = &player.AddComponent<game::CharacterInputs>();
    Figures(world, player, p);

    auto& tpc = player.AddComponent<game::ThirdPersonController>();
    p.controller = &tpc;
    tpc.pointRestartPlayer = setup.home;
    // The camera is optional: without one the three camera fields keep their defaults instead of
    // being read through a null pointer.
    if (setup.camera) {
        tpc._mainCamera = setup.camera;
        tpc.cameraTransform = &setup.camera->transform();
        tpc.cam = &setup.camera->transform();
    }
    tpc.objectToCheckUI = setup.sign;
    tpc.sound = setup.sound;
    tpc.clipJump = GameSounds(world).jump;
    tpc.clipHit = GameSounds(world).hit;
    // Hangs on the home point rather than on the player, so the burst shows at the house wherever
    // the character stands.
    tpc.vfxHouse = &Burst(world, "HomeBurst", setup.home, {0.5f, 0.8f, 1, 1}, 30);
    // The mask names just the Default layer. The player's own layer, 8, is left out, so the
    // character's collider does not count as ground.
    tpc.GroundLayers = world.LayerMask({"Default"});
    // The base walking speed the item rules restore.
    tpc.MoveSpeed = game::ThirdPersonController::kBaseMoveSpeed;
    tpc.SprintSpeed = 13;

    p.collector = &Collector(world, player, setup);
    // Made without a parent, so it does not inherit the player's movement or turning. The
    // controller gets the same transform as its button target.
    p.buttonHolder = &world.CreateObject("ButtonHolder").transform();
    tpc.buttonTargetRot = p.buttonHolder;
    return p;
}

}  // namespace content
