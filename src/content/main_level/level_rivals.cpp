// The main level's rivals: one bot per rival house with its figure, skins and weapons, the
// points they roam between, and every house's door button with its countdown over the door.
#include <string>
#include <vector>

#include "content/kit/character_animators.hpp"
#include "content/kit/character_pose.hpp"
#include "content/kit/figure.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "content/kit/ui_kit.hpp"
#include "content/main_level/door_pad.hpp"
#include "content/main_level/house_spots.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "content/main_level/level_start.hpp"
#include "content/main_level/raid_report.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/quat.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "player/bita_score_strong.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;

namespace {

// Shirt and hair colours are paired by index, and the code below both takes indices modulo 6 and
// walks the hair by the number of shirts. The two lists must stay equally long, and the 6 must
// follow if that length changes.
constexpr Color kShirts[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.6f, 0.4f, 0.9f, 1},
                             {1, 0.6f, 0.2f, 1},    {0.3f, 0.7f, 0.9f, 1}, {0.95f, 0.85f, 0.3f, 1}};
constexpr Color kHair[] = {{0.2f, 0.15f, 0.1f, 1}, {0.9f, 0.75f, 0.3f, 1},
                           {0.5f, 0.25f, 0.1f, 1}, {0.1f, 0.1f, 0.12f, 1},
                           {0.8f, 0.3f, 0.2f, 1},  {0.95f, 0.95f, 0.95f, 1}};

// The strength goes to the score component of the hit volume, and the length only stretches the
// visible head, so a longer weapon does not reach further.
struct Weapon {
    const char* name;
    float strength;
    Color color;
    float length;
};
// This order is also the order of the weapons in each bot's list.
constexpr Weapon kWeapons[] = {{"Bat", 6, {0.65f, 0.45f, 0.25f, 1}, 0.5f},
                               {"Hammer", 9, {0.5f, 0.5f, 0.55f, 1}, 0.6f}};

// Has to run before the bots are made, since each bot takes its list of points when it is built.
void Waypoints(MainLevel& level) {
    World& world = level.world;
    GameObject& root = world.CreateObject("BotWaypoints");
    auto add = [&](Vec3 p) {
        level.waypoints.push_back(&Pivot(world, "Waypoint", &root.transform(), p).transform());
    };
    // Along the road, and in front of every house spot, where the memes are.
    for (float z : {-35.0f, -15.0f, 5.0f, 25.0f, 40.0f}) add({0, 0, z});
    // Scaling x by 0.55 pulls the point from the house toward the road at x = 0: a spot at x = 20
    // gives a point at x = 11, level with the house along the road.
    for (const HouseSpot& spot : HouseSpots().spots)
        add({spot.position.x * 0.55f, 0, spot.position.z});
}

// Weapons hang from a grip at the right shoulder; the hit volume stays in front of the chest.
void Weapons(World& world, GameObject& bot, game::BotMoveAI& ai, CharacterPose& pose) {
    for (const Weapon& w : kWeapons) {
        GameObject& item = world.CreateObject(w.name, &bot.transform());
        // The pose turns this grip to swing the weapon. Only the head hangs from it; the hit
        // volume belongs to the item itself and does not swing along.
        Transform& grip = Pivot(world, "Grip", &item.transform(), {0.42f, 1.42f, 0}).transform();
        GameObject& head = Shape(world, "Head", PrimitiveMesh::Cylinder, &grip, {0, -0.7f, 0.45f},
                                 {0.16f, w.length, 0.16f}, w.color);
        head.transform().SetLocalEulerAngles({70, 0, 0});
        pose.grips.emplace_back(grip);
        auto& volume = item.AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        // In the bot's own space the box reaches from 0.4 to 2 forward and from 0.6 below its
        // centre to 0.6 above, that is from 0.4 to 1.6 high.
        volume.center = {0, 1, 1.2f};
        volume.size = {1, 1.2f, 1.6f};
        // The volume is off and the item inactive, so a bot starts empty-handed. Both have to be
        // switched on before a swing can hit.
        volume.SetEnabled(false);
        item.AddComponent<game::BitaScoreStrong>().scoreStrong = w.strength;
        item.SetActive(false);
        ai.objSword.emplace_back(item);
    }
}

// Assembles one rival from its house. The index picks only the looks; identity comes from the
// person number of the house's base, which the door button uses too, so bot, base and door agree.
game::BotMoveAI& Bot(MainLevel& level, const House& house, int index) {
    World& world = level.world;
    int person = house.base->numHousePerson;
    GameObject& bot = world.CreateObject("Bot" + std::to_string(person));
    bot.tag = game::BotMoveAI::kTagBot;
    // A first placing only, since the deal may move the house away from here afterwards.
    bot.transform().SetPositionAndRotation(house.home->position(), house.home->rotation());
    bot.AddComponent<engine::NavMeshAgent>();
    auto& animator = bot.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(
        world.Service<engine::AnimatorControllers>().Load(kBotController));
    auto& trigger = bot.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 1.0f;
    // With radius 1 and its centre 1 up, the sphere spans the height from 0 to 2, about a standing
    // figure.
    trigger.center = {0, 1, 0};

    auto& ai = bot.AddComponent<game::BotMoveAI>();
    ai.numPerson = person;
    ai.sound = level.sound;
    ai.clipHit = GameSounds(world).hit;
    // Targets are held as transforms, so they stay right after the house has been dealt to another
    // spot.
    ai.targetHouseMeme = &house.root->transform();
    ai.buttonTarget = house.buttonSpot;
    for (Transform* w : level.waypoints) ai.waypoints.emplace_back(w);

    // Looks repeat after six: index 7 wears the colours of index 1. Even indices get a cap, odd
    // ones do not.
    Figure figure =
        BuildFigure(world, "Figure", &bot.transform(),
                    {.shirt = kShirts[index % 6], .hair = kHair[index % 6], .cap = index % 2 == 0});
    CharacterPose& pose = PoseFigure(figure, bot);
    ai.skinDefault = figure.torso;
    ai.skinDefaultHair = figure.hair;
    // Each bot gets the full palette, not just its own colours, with a shirt and its matching hair
    // at the same position in both lists.
    for (size_t i = 0; i < std::size(kShirts); ++i) {
        ai.skins.push_back(Paint(world, kShirts[i]));
        ai.skinHair.push_back(Paint(world, kHair[i]));
    }
    // Comes after the figure is posed, because each weapon adds its grip to that pose.
    Weapons(world, bot, ai, pose);
    // The shop draws the rivals' names into these at start.
    engine::Canvas& tag =
        WorldCanvas(world, "Name", &bot.transform(), {0, 2.55f, 0}, {300, 50}, 0.01f);
    // Kept in the same order as the bots, so a name and a bot share an index.
    level.botNames.push_back(&UiText(world, tag.transform(), house.owner, 34,
                                     engine::TextAnchor::MiddleCenter, {1, 0.85f, 0.85f, 1}));
    // Pairs the bot with its home for the start of the level, when the houses have their final
    // spots and the placing above may be out of date.
    level.start->bots.emplace_back(bot.transform(), house.home);
    return ai;
}

// A pad outside the opening with the lock's countdown over the door.
game::ButtonHouse& DoorButton(MainLevel& level, const House& house, game::BotMoveAI* owner,
                              float firstLock) {
    // The owner may be null, as it is for the player's house. The first lock is the countdown the
    // door starts with, and 0 means it starts open.
    World& world = level.world;
    GameObject& pad = Shape(world, "DoorButton", PrimitiveMesh::Cylinder, house.buttonSpot,
                            {0, 0.05f, 0}, {1.4f, 0.1f, 1.4f}, {0.9f, 0.2f, 0.2f, 1});
    auto& box = pad.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Unit box scaled to the pad; tall enough for a standing character.
    box.size = {1, 20, 1};
    box.center = {0, 10, 0};
    auto& button = pad.AddComponent<game::ButtonHouse>();
    button.numPerson = house.base->numHousePerson;
    button.door = house.door;
    button.timerCurrent = firstLock;
    button.targetBot = owner;
    button.sound = level.sound;
    button.clipButton = GameSounds(world).click;
    engine::Canvas& canvas =
        WorldCanvas(world, "Timer", &house.root->transform(), {0, 2.2f, 4.0f}, {200, 80}, 0.012f);
    // Door and countdown must agree from the first frame: shut while time is left, open at 0.
    house.door->SetActive(firstLock > 0);
    button.timerText = &UiText(world, canvas.transform(), "", 70, engine::TextAnchor::MiddleCenter,
                               {1, 0.4f, 0.4f, 1});
    return button;
}

}  // namespace

void AddRivals(MainLevel& level) {
    Waypoints(level);
    int index = 0;
    // Houses are walked in person order, so bot 0 belongs to person 2 and the lists of bots and
    // houses share their indices.
    for (const House& house : level.rivalHouses) level.bots.push_back(&Bot(level, house, index++));
    // The bake is left to the level's start because the houses still stand on their build spots; a
    // mesh made now would have the walls in the wrong places after the deal.
    level.start->bakeNavMesh = true;
}

void AddDoorButtons(MainLevel& level) {
    // The player's door starts open and locks when he steps on his button; locked, it holds
    // him out as it holds the bots, or the lock would protect nothing.
    game::ButtonHouse& own = DoorButton(level, level.playerHouse, nullptr, 0);
    own.gameObject().AddComponent<DoorPad>().button = &own;
    level.playerHouse.base->buttonHouse = &own;
    // The player's house is entry 0, which shifts the rivals by one: rival i is at i + 1, an
    // offset the report below relies on.
    std::vector<game::BotHouse> houses{{level.playerHouse.base, &own}};
    for (size_t i = 0; i < level.rivalHouses.size(); ++i) {
        game::BotMoveAI* owner = i < level.bots.size() ? level.bots[i] : nullptr;
        // Staggers the first openings: four rivals start with 20, 30, 40 and 50 on the clock, so
        // their doors do not all open at once.
        game::ButtonHouse& button =
            DoorButton(level, level.rivalHouses[i], owner, 20.0f + 10.0f * static_cast<float>(i));
        houses.push_back({level.rivalHouses[i].base, &button});
    }
    // Every bot knows every door: it raids only open houses and carries its loot to its own.
    auto& report = level.world.CreateObject("RaidReport").AddComponent<RaidReport>();
    // A separate loop after the one above, because a bot given the list earlier would lack the
    // doors not yet built.
    for (game::BotMoveAI* bot : level.bots) {
        bot->houses = houses;
        bot->player = level.player.controller;
        report.bots.emplace_back(*bot);
    }
    // Added in the same order as the bots' list, player first, with each house's doorway alongside
    // its base and button.
    report.houses.push_back({level.playerHouse.base, &own, &level.playerHouse.doorway->transform()});
    for (size_t i = 0; i < level.rivalHouses.size(); ++i)
        report.houses.push_back(
            {houses[i + 1].base, houses[i + 1].button, &level.rivalHouses[i].doorway->transform()});
    report.player = level.player.controller;
}

}  // namespace content
