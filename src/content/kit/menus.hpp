// The main level's menus on the HUD canvas: the pause menu (resume, music and sound switches,
// look sensitivity, character choice, other levels, a progress reset, and a quit in a window)
// and the no-internet panel with its retry button, and the always-present objects that run them.
#pragma once

namespace engine {
class AudioSource;
class Toggle;
class GameObject;
class World;
}  // namespace engine

namespace game {
class ChangePerson;
class PingInternet;
class TargetPointManager;
class TimerAndPause;
}  // namespace game

namespace content {

struct Hud;
struct Player;

struct MenuSetup {
    engine::AudioSource* music = nullptr;
    engine::AudioSource* sound = nullptr;
    // Its DeleteSave is the progress reset.
    game::TargetPointManager* playerBase = nullptr;
    // The scene of the obstacle course's first level, or -1 for none.
    int courseScene = -1;
    // A switch that brings the first-run hints back.
    bool hints = false;
};

struct Menus {
    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* noInternet = nullptr;
    game::TimerAndPause* pause = nullptr;
    game::PingInternet* connectivity = nullptr;
    // Swaps the character in place; levels add what else follows the shown figure.
    game::ChangePerson* person = nullptr;
    // Brings the first-run hints back; the level that has hints wires it.
    engine::Toggle* hints = nullptr;
};

inline constexpr const char* kPauseMenuName = "PauseMenu";
inline constexpr const char* kResumeButtonName = "ResumeButton";
inline constexpr const char* kQuitButtonName = "QuitButton";

Menus BuildMenus(engine::World& world, const Hud& hud, const Player& player,
                 const MenuSetup& setup);

}  // namespace content
