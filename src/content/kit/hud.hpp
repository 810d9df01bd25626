// The main level's screen: the balance at the top, the rare-tier and festival countdowns, the
// floating joystick over the lower left, the look areas on the right and along the top, and the
// jump, attack, home and pause controls. The refusal messages wait hidden for the actions.
#pragma once
#include <functional>

#include "engine/core/color.hpp"

namespace engine {
class Button;
class Canvas;
class CanvasScaler;
class GameObject;
class OrbitRig;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content {

struct Player;

struct Hud {
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;
    // The canvas's two layers: the controls, and over them the panels that open.
    engine::Transform* controls = nullptr;
    engine::Transform* panels = nullptr;
    // Over both: the short messages that answer taps, seen even over an open panel.
    engine::Transform* messages = nullptr;
    engine::Text* money = nullptr;
    engine::Text* type5Timer = nullptr;
    engine::Text* type6Timer = nullptr;
    engine::Text* festivalTimer = nullptr;
    engine::GameObject* msgNoSpace = nullptr;
    engine::GameObject* msgNotMoney = nullptr;
    // The other refusals; the character writes the reason into it.
    engine::GameObject* msgRefusal = nullptr;
    engine::Button* attack = nullptr;
    engine::Button* home = nullptr;
    engine::Button* pause = nullptr;
};

inline constexpr const char* kJoystickName = "Joystick";
inline constexpr const char* kLookPanelName = "LookPanel";
inline constexpr const char* kJumpButtonName = "JumpButton";

Hud BuildHud(engine::World& world, const Player& player, engine::OrbitRig& rig);

// The `row`th button of the column under the countdowns, for the panels other steps add.
engine::Button& SideButton(engine::World& world, const Hud& hud, int row, const char* label,
                           engine::Color color, std::function<void()> onClick);

}  // namespace content
