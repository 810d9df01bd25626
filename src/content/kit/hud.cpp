/*
 * Builds the main level's screen on one canvas and returns pointers to the parts that other code
 * fills or listens to. BuildHud makes three full-size layers, then fills the controls layer from
 * the look areas up to the buttons, an order that also decides which element gets a tap where two
 * overlap. Input leaves through callbacks that hold a handle to the character's components and
 * check it at each use, so a control whose character is gone does nothing. SideButton adds to the
 * same controls layer later, so it needs a Hud that BuildHud has filled.
 */
#include "content/kit/hud.hpp"

#include "content/kit/armed_control.hpp"
#include "content/kit/hold_button.hpp"
#include "content/kit/player_character.hpp"
#include "content/kit/ui_kit.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "player/character_inputs.hpp"
#include "player/free_look_camera.hpp"
#include "player/third_person_controller.hpp"
#include "player/ui_virtual_joystick.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vec2;
using engine::World;

namespace {

constexpr Color kShade{0.05f, 0.07f, 0.12f, 0.85f};
// Invisible, yet an image with this colour still gives its area something for touches to hit. The
// look areas and the joystick area depend on that.
constexpr Color kClear{0, 0, 0, 0};
// Below the top banner of the ads layer.
constexpr float kTop = -96;

// Drags on the right of the screen, and along its top, turn the camera. The middle stays free:
// the world-space buttons over memes float there, and a screen element above them would take
// their taps. (The look hook ignores fingers in the joystick's corner anyway, so on a portrait
// phone only the top strip turns the camera.)
void LookPanels(World& world, Transform& canvas, engine::OrbitRig& rig) {
    // The two areas share the edge at 0.64 of the width and do not overlap: the right one takes
    // the full height, the top one only what lies above 0.78 of it. A drag thus starts on one of
    // them, not both.
    const struct {
        const char* name;
        Vec2 min, max;
    } panels[] = {{kLookPanelName, {0.64f, 0}, {1, 1}}, {"LookPanelTop", {0, 0.78f}, {0.64f, 1}}};
    for (const auto& p : panels) {
        auto& rt = UiStretch(world, p.name, canvas, p.min, p.max);
        rt.gameObject().AddComponent<engine::Image>().color = kClear;
        // Each area has its own look component, but both turn the same rig.
        rt.gameObject().AddComponent<game::FreeLookCamera>().camFreeLook = rig;
    }
}

// The background appears where the thumb lands, in the lower left; the output's scale is the
// area's size, large enough that the knob's own travel never flips the direction between drags.
void Joystick(World& world, engine::Canvas& canvas, Transform& parent, const Player& player) {
    // Ends at 0.42 of the width and 0.55 of the height, short of the look areas at 0.64 and 0.78.
    // The strip between them is the free middle.
    auto& area = UiStretch(world, kJoystickName, parent, {0, 0}, {0.42f, 0.55f});
    area.gameObject().AddComponent<engine::Image>().color = kClear;
    engine::Image& back = UiPanel(world, "Back", area.transform(),
                                  {.anchor = {0, 0}, .size = {260, 260}}, {1, 1, 1, 0.25f});
    back.sprite = kSpriteCircle;
    // Neither the background nor the knob takes touches, so a drag that begins on top of them
    // still reaches the area, where the joystick component sits.
    back.raycastTarget = false;
    engine::Image& knob =
        UiPanel(world, "Knob", back.transform(), {.size = {110, 110}}, {1, 1, 1, 0.75f});
    knob.sprite = kSpriteCircle;
    knob.raycastTarget = false;
    auto& stick = area.gameObject().AddComponent<game::UIVirtualJoystick>();
    stick.containerRect = &area;
    stick.handleRect = knob.gameObject().GetComponent<engine::RectTransform>();
    stick.backJoy = back.gameObject().GetComponent<engine::RectTransform>();
    stick.canvas = &canvas;
    stick.baseRect = &area;
    stick.joystickRange = 70;
    // The callback outlives this call, so it keeps a handle of its own instead of the player
    // reference.
    engine::Ref<game::CharacterInputs> inputs(player.inputs);
    stick.joystickOutputEvent.push_back([inputs](Vec2 v) {
        if (auto* i = inputs.get()) i->MoveInput(v);
    });
    auto& hint = UiRect(world, "Hint", area.transform(),
                        {.anchor = {0, 0}, .pivot = {0, 0}, .offset = {30, 24}, .size = {420, 40}});
    UiText(world, hint.transform(), "Drag here to walk", 30, TextAnchor::MiddleLeft,
           {1, 1, 1, 0.5f});
}

engine::Text& Money(World& world, Transform& canvas) {
    engine::Image& panel = UiPanel(
        world, "MoneyPanel", canvas,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, kTop}, .size = {380, 88}}, kShade);
    panel.raycastTarget = false;
    engine::Image& coin =
        UiPanel(world, "Coin", panel.transform(),
                {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {18, 0}, .size = {56, 56}},
                Color::White());
    coin.sprite = kSpriteCoin;
    coin.raycastTarget = false;
    // The coin covers 18 to 74 across the panel, so the value starts at 90 and ends at 370, inside
    // the panel's 380.
    auto& value =
        UiRect(world, "Value", panel.transform(),
               {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .offset = {90, 0}, .size = {280, 88}});
    return UiText(world, value.transform(), "", 54, TextAnchor::MiddleLeft, kMoneyGold);
}

// One caption and one value per row, under the balance; the spawner writes the values.
void Timers(World& world, Transform& canvas, Hud& hud) {
    // The top edge is at -96 - 100 = -196. The balance panel ends at -96 - 88 = -184, which leaves
    // 12 units between the two, so a taller balance panel means moving this one.
    engine::Image& panel =
        UiPanel(world, "Timers", canvas,
                {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {16, kTop - 100}, .size = {330, 124}},
                kShade);
    panel.raycastTarget = false;
    struct Row {
        const char* caption;
        Color color;
        // Names the Hud member that receives the row's value text, so one loop can fill three
        // different fields.
        engine::Text* Hud::*field;
    };
    const Row rows[] = {{"Mythic in", {1, 0.5f, 0.5f, 1}, &Hud::type5Timer},
                        {"Secret in", {0.4f, 1, 0.9f, 1}, &Hud::type6Timer},
                        {"Festival", {1, 0.55f, 0.9f, 1}, &Hud::festivalTimer}};
    // Rows are 36 tall in steps of 38, at -8, -46 and -84. The last ends at -120 in a panel of
    // 124, so a fourth row needs a taller panel.
    float y = -8;
    for (const Row& row : rows) {
        auto& line =
            UiRect(world, row.caption, panel.transform(),
                   {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {14, y}, .size = {306, 36}});
        UiText(world, line.transform(), row.caption, 22, TextAnchor::MiddleLeft, row.color);
        hud.*row.field =
            &UiText(world, line.transform(), "", 24, TextAnchor::MiddleRight, Color::White());
        y -= 38;
    }
}

// Made without a click handler: each caller adds what it needs, a HoldButton for the jump and an
// onClick entry for the attack.
engine::Button& RoundButton(World& world, const char* name, Transform& canvas, const Place& place,
                            Color color, const char* label, int fontSize) {
    engine::Button& b = UiButton(world, name, canvas, place, color, label, fontSize, nullptr);
    b.gameObject().GetComponent<engine::Image>()->sprite = kSpriteCircle;
    return b;
}

void Controls(World& world, Transform& canvas, const Player& player, Hud& hud) {
    engine::Button& jump =
        RoundButton(world, kJumpButtonName, canvas,
                    {.anchor = {1, 0}, .pivot = {1, 0}, .offset = {-40, 70}, .size = {190, 190}},
                    {0.25f, 0.6f, 1, 0.85f}, "JUMP", 34);
    engine::Ref<game::CharacterInputs> inputs(player.inputs);
    // A click would give a single event, while JumpInput needs both: true on the press and false
    // on the release.
    jump.gameObject().AddComponent<HoldButton>().onHeld.push_back([inputs](bool held) {
        if (auto* i = inputs.get()) i->JumpInput(held);
    });

    engine::Ref<game::ThirdPersonController> controller(player.controller);
    // Shown only with a weapon in hand.
    hud.attack =
        &RoundButton(world, "AttackButton", canvas,
                     {.anchor = {1, 0}, .pivot = {1, 0}, .offset = {-250, 60}, .size = {140, 140}},
                     {1, 0.45f, 0.3f, 0.85f}, "HIT", 30);
    hud.attack->onClick.push_back([controller] {
        // The method is reached by its name as text, so renaming it means changing this string
        // too; the compiler will not notice a mismatch.
        if (auto* c = controller.get()) c->Invoke("ButtonAttack");
    });
    // Sits on the controls layer, not on the button, so that hiding the button does not switch off
    // the component that has to show it again.
    auto& armed = canvas.gameObject().AddComponent<ArmedControl>();
    armed.character = player.controller;
    armed.control = &hud.attack->gameObject();
    // Starts at -96 - 110 = -206. The pause button above it ends at -96 - 90 = -186, which leaves
    // a gap of 20.
    hud.home = &UiButton(
        world, "HomeButton", canvas,
        {.anchor = {1, 1}, .pivot = {1, 1}, .offset = {-16, kTop - 110}, .size = {100, 90}},
        {0.3f, 0.75f, 0.4f, 0.9f}, "HOME", 24, [controller] {
            if (auto* c = controller.get()) c->BackHouse();
        });
    // Has no handler yet; BuildMenus adds the one that opens the pause menu.
    hud.pause =
        &UiButton(world, "PauseButton", canvas,
                  {.anchor = {1, 1}, .pivot = {1, 1}, .offset = {-16, kTop}, .size = {100, 90}},
                  {0.2f, 0.22f, 0.3f, 0.9f}, "II", 40, nullptr);
}

// Every message takes the same place, 260 units above the centre. It is returned as its object
// because showing and hiding work on the object; a caller that wants to change the words has to
// find the text below it.
GameObject& Message(World& world, Transform& canvas, const char* name, const char* text) {
    engine::Image& panel = UiPanel(world, name, canvas,
                                   {.anchor = {0.5f, 0.5f}, .offset = {0, 260}, .size = {600, 90}},
                                   {0.6f, 0.1f, 0.1f, 0.85f});
    panel.raycastTarget = false;
    UiText(world, panel.transform(), text, 36, TextAnchor::MiddleCenter, Color::White());
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

}  // namespace

engine::Button& SideButton(World& world, const Hud& hud, int row, const char* label, Color color,
                           std::function<void()> onClick) {
    // Row 0 starts at -96 - 240 = -336, which is 16 below the countdown panel's end at -320. Row 1
    // starts at -424, and so on. Buttons are 76 tall in steps of 88, so 12 units stay free between
    // them. The label is also the object's name.
    float y = kTop - 240 - 88 * static_cast<float>(row);
    return UiButton(world, label, *hud.controls,
                    {.anchor = {0, 1}, .pivot = {0, 1}, .offset = {16, y}, .size = {170, 76}},
                    color, label, 28, std::move(onClick));
}

Hud BuildHud(World& world, const Player& player, engine::OrbitRig& rig) {
    // Comes before the builders below, which give their images the circle and coin sprites.
    RegisterGameSprites(world);
    Hud hud;
    // Over the world-space canvases (signs, labels) that share the screen.
    engine::Canvas& canvas = ScreenCanvas(world, "HUD", 10);
    hud.canvas = &canvas;
    hud.scaler = canvas.gameObject().GetComponent<engine::CanvasScaler>();
    // Later siblings lie on top: every panel over every control, whenever either was made.
    Transform& root = UiStretch(world, "Controls", canvas.transform(), {0, 0}, {1, 1}).transform();
    hud.controls = &root;
    hud.panels = &UiStretch(world, "Panels", canvas.transform(), {0, 0}, {1, 1}).transform();
    hud.messages = &UiStretch(world, "Messages", canvas.transform(), {0, 0}, {1, 1}).transform();
    // The look areas first, the controls over them.
    LookPanels(world, root, rig);
    Joystick(world, canvas, root, player);
    hud.money = &Money(world, root);
    Timers(world, root, hud);
    // The jump and attack buttons lie inside the right look area. Made after it, they are on top
    // and get the taps that land on them; made before it, they would lose them to the camera.
    Controls(world, root, player, hud);
    hud.msgNoSpace = &Message(world, *hud.messages, "NoSpaceMessage", "No free slot in your base!");
    hud.msgNotMoney = &Message(world, *hud.messages, "NotMoneyMessage", "Not enough money!");
    hud.msgRefusal = &Message(world, *hud.messages, "RefusalMessage", "");
    return hud;
}

}  // namespace content
