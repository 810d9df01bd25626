/*
 * Builds the state graphs of the two player characters and the bots as plain data and registers
 * them by name. Small helpers each produce one transition with at most one condition, and the
 * controller functions list them next to their parameters and states. States and parameters are
 * tied together only by their strings, so a rename must be made in every place that uses one.
 * CharacterPose also tests the state names Fall, Jump, Attack and Drag and reads Speed.
 */
#include "content/kit/character_animators.hpp"

#include "content/kit/load_pers.hpp"
#include "engine/anim/animator_controllers.hpp"
#include "engine/scene/world.hpp"

namespace content {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;

constexpr AnimatorParameterType kBool = AnimatorParameterType::Bool;
constexpr AnimatorParameterType kTrigger = AnimatorParameterType::Trigger;

AnimatorTransition When(const char* from, const char* to, const char* parameter) {
    return {.from = from, .to = to, .conditions = {{.parameter = parameter}}};
}
// The counterpart of When: passes while the parameter is false, which is how the states driven by
// a bool are left again.
AnimatorTransition Unless(const char* from, const char* to, const char* parameter) {
    return {.from = from,
            .to = to,
            .conditions = {{.mode = AnimatorConditionMode::IfNot, .parameter = parameter}}};
}
AnimatorTransition Faster(const char* from, const char* to, float speed) {
    return {
        .from = from,
        .to = to,
        .conditions = {
            {.mode = AnimatorConditionMode::Greater, .parameter = "Speed", .threshold = speed}}};
}
AnimatorTransition Slower(const char* from, const char* to, float speed) {
    return {.from = from,
            .to = to,
            .conditions = {
                {.mode = AnimatorConditionMode::Less, .parameter = "Speed", .threshold = speed}}};
}
// Carries no condition, only an exit time, so the swing returns to Idle without any parameter
// being written.
AnimatorTransition AtEnd(const char* from, const char* to) {
    return {.from = from, .to = to, .hasExitTime = true, .exitTime = 1.0f};
}

// The swing calls the weapon's collider on and off while the bat is out in front.
engine::AnimatorState Swing() {
    // Both event times lie inside the 0.6 length; a shorter swing must keep the OFF event before
    // its end, or the collider could stay on.
    return {.name = "Attack",
            .length = 0.6f,
            .loop = false,
            .events = {{0.15f, "BatAttackColliderON"}, {0.45f, "BatAttackColliderOFF"}}};
}

// The parameters the player's character writes; the jump calls JumpSound as the feet leave.
AnimatorController PlayerController(const char* name) {
    AnimatorController c;
    c.name = name;
    // Jump, isFall and isDrag are bools here, so whoever sets one must also clear it: Unless waits
    // for false before it leads back to Idle. Attack is a trigger, since its state ends by time.
    c.parameters = {{.name = "Speed"},
                    {.name = "Grounded", .type = kBool, .defaultBool = true},
                    {.name = "Jump", .type = kBool},
                    {.name = "isFall", .type = kBool},
                    {.name = "isDrag", .type = kBool},
                    {.name = "Attack", .type = kTrigger},
                    {.name = "RunSpeed", .defaultFloat = 1}};
    c.states = {{.name = "Idle", .length = 2.0f},
                {.name = "Run", .length = 0.6f, .speedParameter = "RunSpeed"},
                {.name = "Drag", .length = 0.8f},
                {.name = "Jump", .length = 0.6f, .loop = false, .events = {{0.05f, "JumpSound"}}},
                {.name = "Fall", .length = 1.0f},
                Swing()};
    c.defaultState = "Idle";
    // Leaving Drag leads to Idle even when the character is moving; the Speed transition then
    // takes it on to Run. Run starts above 0.1 and ends below it, so a Speed of exactly 0.1
    // changes neither state.
    c.transitions = {
        When("", "Fall", "isFall"),       Unless("Fall", "Idle", "isFall"),
        When("", "Attack", "Attack"),     AtEnd("Attack", "Idle"),
        When("Idle", "Jump", "Jump"),     When("Run", "Jump", "Jump"),
        When("Drag", "Jump", "Jump"),     Unless("Jump", "Idle", "Jump"),
        When("Idle", "Drag", "isDrag"),   When("Run", "Drag", "isDrag"),
        Unless("Drag", "Idle", "isDrag"), Faster("Idle", "Run", 0.1f),
        Slower("Run", "Idle", 0.1f),
    };
    return c;
}

// Shares state names with the player's graph but not its parameter types: Jump and Fall are
// triggers, so clearing them does not end the state. Landing needs isGround to leave Jump, and
// getting up needs the Idle trigger to leave Fall.
AnimatorController BotController() {
    AnimatorController c;
    c.name = kBotController;
    c.parameters = {{.name = "Speed"},
                    {.name = "Jump", .type = kTrigger},
                    {.name = "isGround", .type = kTrigger},
                    {.name = "Attack", .type = kTrigger},
                    {.name = "Fall", .type = kTrigger},
                    {.name = "Idle", .type = kTrigger},
                    {.name = "isDrag", .type = kBool}};
    c.states = {{.name = "Idle", .length = 2.0f}, {.name = "Run", .length = 0.6f},
                {.name = "Drag", .length = 0.8f}, {.name = "Jump", .length = 0.8f},
                {.name = "Fall", .length = 1.0f}, Swing()};
    c.defaultState = "Idle";
    // Attack can start from Idle or Run only, so a bot that is dragging, jumping or lying down
    // does not swing.
    c.transitions = {
        When("", "Fall", "Fall"),         When("Fall", "Idle", "Idle"),
        When("Idle", "Attack", "Attack"), When("Run", "Attack", "Attack"),
        AtEnd("Attack", "Idle"),          When("Idle", "Jump", "Jump"),
        When("Run", "Jump", "Jump"),      When("Drag", "Jump", "Jump"),
        When("Jump", "Idle", "isGround"), When("Idle", "Drag", "isDrag"),
        When("Run", "Drag", "isDrag"),    Unless("Drag", "Idle", "isDrag"),
        Faster("Idle", "Run", 0.1f),      Slower("Run", "Idle", 0.1f),
    };
    return c;
}

}  // namespace

void RegisterCharacterAnimators(engine::World& world) {
    auto& resources = world.Service<engine::AnimatorControllers>();
    // Both players get the same graph under different names, so an edit in PlayerController
    // reaches both. Avatars are registered for these two only.
    resources.Register(PlayerController(game::LoadPers::kPers1Controller));
    resources.Register(PlayerController(game::LoadPers::kPers2Controller));
    resources.Register(BotController());
    resources.RegisterAvatar({game::LoadPers::kPers1Controller});
    resources.RegisterAvatar({game::LoadPers::kPers2Controller});
}

}  // namespace content
