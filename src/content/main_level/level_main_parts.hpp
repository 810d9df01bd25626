// The main level's builder, split by subsystem: each Add step builds its part of the scene and
// wires it to what the earlier steps made. Private to the level's sources.
#pragma once
#include <vector>

#include "content/kit/hud.hpp"
#include "content/kit/menus.hpp"
#include "content/kit/player_character.hpp"
#include "content/main_level/house.hpp"
#include "engine/scene/template.hpp"

namespace engine {
class AudioSource;
class GameObject;
class OrbitRig;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {
class BotMoveAI;
class ManagerUI;
class RandomSpawner;
}  // namespace game

namespace content {

class LevelStart;

struct MainLevel {
    engine::World& world;
    std::vector<engine::Template> memeTemplates;
    LevelStart* start = nullptr;
    engine::GameObject* camera = nullptr;
    engine::OrbitRig* rig = nullptr;
    engine::AudioSource* music = nullptr;
    // Every one-shot of the level plays here, so one switch mutes them all.
    engine::AudioSource* sound = nullptr;
    game::ManagerUI* wallet = nullptr;
    game::RandomSpawner* spawner = nullptr;
    House playerHouse;
    // Persons 2, 3, ... in order.
    std::vector<House> rivalHouses;
    std::vector<game::BotMoveAI*> bots;
    // The name over each bot's head.
    std::vector<engine::Text*> botNames;
    // Where bots roam.
    std::vector<engine::Transform*> waypoints;
    Player player;
    Hud hud;
    Menus menus;
};

// level_main.cpp
void AddCamera(MainLevel& level);
void AddAudio(MainLevel& level);
void AddWallet(MainLevel& level);
void AddPlayer(MainLevel& level);
void AddUi(MainLevel& level);
// level_rebirth.cpp: the rebirth panel, its requirements per stage and the gift window, on the
// player's base and the wallet.
void AddRebirth(MainLevel& level);
// level_shop.cpp: the shop's items, prices and skins, and the rivals' names, on the wallet.
void AddShop(MainLevel& level);
// level_road.cpp: the road, the spawner with its countdown texts and rainbow, the removal zone.
void AddRoad(MainLevel& level);
void ConnectSpawnerTexts(MainLevel& level);
// level_houses.cpp: every house and the deal of houses to spots.
void AddHouses(MainLevel& level);
// level_actions.cpp: buying, selling, stealing, the bat and the hand-held items.
void AddPlayerActions(MainLevel& level);
// After the shop: a tap on a locked place tells what opens it.
void AnswerLockedPlaces(MainLevel& level);
// level_rivals.cpp: the bots and their roaming points, and every house's door button.
void AddRivals(MainLevel& level);
void AddDoorButtons(MainLevel& level);
// level_scenery.cpp: ground, trees, lamps, the cop car.
void AddScenery(MainLevel& level);
void AddCop(MainLevel& level);
// level_hints.cpp: the first-run hints over the HUD, and their switch in the pause menu.
void AddHints(MainLevel& level);
// level_saves.cpp: the reset confirmation and the notice that progress is not being kept.
void AddSaveDialogs(MainLevel& level);
// level_juice.cpp: the effects of buying, selling, stealing, collecting and being hit.
void AddJuice(MainLevel& level);

}  // namespace content
