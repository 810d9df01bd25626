// Test scenes for the rival bots: a baked floor with an unreachable island, bots with their
// agent, animator, trigger and weapon, and helpers to seat memes and step the World.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "player/bita_score_strong.hpp"
#include "rivals/bot_move_ai.hpp"
#include "support/house_fixture.hpp"

namespace bots {

using engine::Vec3;

constexpr double kFrame = 1.0 / 60.0;
// The floor spans -kFloorHalf..kFloorHalf in x and z with its top at y = 0.
constexpr float kFloorHalf = 50.0f;
// An island no path reaches, beyond the floor's +x edge.
constexpr Vec3 kIsland{80, 0, 0};

inline engine::GameObject& AddGround(engine::World& world, Vec3 topCentre, Vec3 size) {
    engine::GameObject& go = world.CreateObject("Ground");
    go.transform().SetPosition(topCentre - Vec3{0, size.y / 2, 0});
    go.AddComponent<engine::BoxCollider>().size = size;
    go.AddComponent<engine::NavMeshSource>(engine::NavMeshSource::Kind::Walkable);
    return go;
}

// The floor and the island, baked.
inline bool BuildLevel(engine::World& world) {
    AddGround(world, {0, 0, 0}, {2 * kFloorHalf, 1, 2 * kFloorHalf});
    AddGround(world, kIsland, {10, 1, 10});
    return world.Service<engine::NavMesh>().Bake();
}

// Every parameter the bot sets. With `attackState`, the "Attack" trigger swings: a 0.6 s clip
// whose events switch the weapon on at 0.2 s and off at 0.5 s. Other triggers stay pending
// until a test reads and resets them.
inline std::shared_ptr<const engine::AnimatorController> BotController(bool attackState) {
    using engine::AnimatorParameterType;
    engine::AnimatorController c;
    c.name = "Bot";
    c.parameters = {
        {"Speed", AnimatorParameterType::Float},      {"Jump", AnimatorParameterType::Trigger},
        {"isGround", AnimatorParameterType::Trigger}, {"Attack", AnimatorParameterType::Trigger},
        {"Fall", AnimatorParameterType::Trigger},     {"Idle", AnimatorParameterType::Trigger},
        {"isDrag", AnimatorParameterType::Bool}};
    c.states = {{.name = "Move"}};
    if (attackState) {
        c.states.push_back(
            {.name = "Attack",
             .length = 0.6f,
             .loop = false,
             .events = {{0.2f, "BatAttackColliderON"}, {0.5f, "BatAttackColliderOFF"}}});
        c.transitions = {
            {.to = "Attack", .conditions = {{engine::AnimatorConditionMode::If, "Attack"}}},
            {.from = "Attack", .to = "Move", .hasExitTime = true, .exitTime = 1.0f}};
    }
    return std::make_shared<const engine::AnimatorController>(std::move(c));
}

struct BotSpec {
    int person = 2;
    Vec3 at{};
    std::vector<Vec3> waypoints{};
    // No button object when unset.
    bool hasButton = true;
    Vec3 button{0, 0, -20};
    engine::Transform* house = nullptr;
    float triggerRadius = 1.0f;
    bool withAgent = true;
    bool attackState = false;
    // Weapons in hand to draw from, each with this strength; 0 gives none.
    int swords = 1;
    float swordStrength = 6.0f;
    int skins = 0;
};

struct Bot {
    engine::Ref<game::BotMoveAI> ai;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::SkinnedMeshRenderer> body;
    engine::Ref<engine::MeshRenderer> hair;
    engine::Ref<engine::Transform> button;
    std::vector<engine::Ref<engine::GameObject>> swords;

    game::BotMoveAI* operator->() const { return ai.get(); }
    engine::Transform& transform() const { return ai->transform(); }
    Vec3 position() const { return ai->transform().position(); }
    // Reads a trigger's pending state and clears it.
    bool Fired(const char* trigger) const {
        bool set = animator->GetBool(trigger);
        if (set) animator->ResetTrigger(trigger);
        return set;
    }
};

// A bot tagged "Bot" with a 1 m trigger sphere; each weapon is an inactive child with a
// disabled 1 x 1 x 2 trigger box reaching 0.5 to 2.5 m ahead of it, 0.5 to 1.5 m up.
inline Bot BuildBot(engine::World& world, const BotSpec& spec) {
    world.BeginBuild();
    Bot out;
    engine::GameObject& go = world.CreateObject("Bot" + std::to_string(spec.person));
    go.tag = "Bot";
    go.transform().SetPosition(spec.at);
    if (spec.withAgent) out.agent = go.AddComponent<engine::NavMeshAgent>();
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(BotController(spec.attackState));
    out.animator = animator;
    auto& trigger = go.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = spec.triggerRadius;
    out.sound = go.AddComponent<engine::AudioSource>();

    auto& ai = go.AddComponent<game::BotMoveAI>();
    out.ai = ai;
    ai.numPerson = spec.person;
    ai.sound = out.sound;
    ai.clipHit = std::make_shared<engine::AudioClip>("Hit", std::vector<float>(441, 0.0f));
    ai.targetHouseMeme = spec.house;
    for (Vec3 p : spec.waypoints) {
        engine::GameObject& w = world.CreateObject("Waypoint");
        w.transform().SetPosition(p);
        ai.waypoints.emplace_back(w.transform());
    }
    if (spec.hasButton) {
        engine::GameObject& b = world.CreateObject("ButtonTarget");
        b.transform().SetPosition(spec.button);
        ai.buttonTarget = b.transform();
        out.button = b.transform();
    }
    for (int i = 0; i < spec.swords; ++i) {
        engine::GameObject& sword =
            world.CreateObject("Sword" + std::to_string(i), &go.transform());
        sword.transform().SetLocalPosition({0, 1, 1.5f});
        auto& box = sword.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {1, 1, 2};
        box.SetEnabled(false);
        sword.AddComponent<game::BitaScoreStrong>().scoreStrong = spec.swordStrength;
        sword.SetActive(false);
        ai.objSword.emplace_back(sword);
        out.swords.emplace_back(sword);
    }
    if (spec.skins > 0) {
        out.body = go.AddComponent<engine::SkinnedMeshRenderer>();
        ai.skinDefault = out.body;
        engine::GameObject& hair = world.CreateObject("Hair", &go.transform());
        out.hair = hair.AddComponent<engine::MeshRenderer>();
        ai.skinDefaultHair = out.hair;
        for (int i = 0; i < spec.skins; ++i) {
            ai.skins.push_back(
                engine::MakeMaterial(engine::Color::White(), "Skin" + std::to_string(i)));
            ai.skinHair.push_back(
                engine::MakeMaterial(engine::Color::White(), "Hair" + std::to_string(i)));
        }
    }
    world.EndBuild();
    return out;
}

// A house with no stock, so only what tests seat sits in it.
inline support::Base BuildHouse(engine::World& world, int person, Vec3 at) {
    return support::BuildBase(world, {.person = person, .position = at, .videoSlot = false});
}

// A meme of `house` seated on its first free slot.
inline game::MovingObject& SeatedMeme(engine::World& world, const engine::Template& tmpl,
                                      const support::Base& house) {
    engine::Transform* slot = house->GetFreePoint(nullptr);
    auto& meme = *world.Instantiate(tmpl, slot->position(), slot->rotation())
                      .GetComponent<game::MovingObject>();
    meme.pointHouse = slot;
    meme.ResetMeme(&house->transform(), house->numHousePerson);
    house->OccupyPoint(slot, &meme.gameObject());
    return meme;
}

// Puts the bot's agent at `at` on the mesh, as if it had walked there.
inline void Place(const Bot& bot, Vec3 at) {
    bot.agent->Warp(at);
}

// Steps frames until `done` holds or `limit` seconds pass; true if it held.
template <class F>
bool StepUntil(engine::World& world, F&& done, double limit, double dt = kFrame) {
    const double end = world.time().time + limit;
    while (world.time().time < end) {
        world.Step(dt);
        if (done()) return true;
    }
    return false;
}

}  // namespace bots
