// Test scenes for the meme road: meme templates, a road with a spawner and a removal zone, and
// houses with slots. Header-only: every test program links tests/support, and only the game's
// tests link the game.
#pragma once
#include <string>
#include <vector>

#include "economy/collect_money.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/anim/animation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"

namespace support {

struct MemeSpec {
    std::string name = "Tung";
    std::string rebirthName = "Tung";
    float price = 10;
    float payout = 15;
    float perSecond = 10;
    float limit = 25;
};

// A road unit tagged "Meme": a 1 m trigger box, two legs, a walk animation and a hidden income
// accumulator on a child.
inline engine::GameObject& BuildMeme(engine::World& world, const MemeSpec& spec) {
    engine::GameObject& root = world.CreateObject(spec.name);
    root.tag = game::MovingObject::kTagRoad;
    auto& unit = root.AddComponent<game::MovingObject>();
    unit.numBuy = spec.price;
    unit.numSell = spec.payout;
    unit.nameMeme = spec.name;
    unit.nameMemeRebith = spec.rebirthName;
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    unit.clip = &root.AddComponent<engine::Animation>();
    unit.lLeg = &world.CreateObject("LeftLeg", &root.transform()).transform();
    unit.rLeg = &world.CreateObject("RightLeg", &root.transform()).transform();
    engine::GameObject& money = world.CreateObject("Money", &root.transform());
    auto& income = money.AddComponent<game::CollectMoney>();
    income.moneyPerSecond = spec.perSecond;
    income.limitMoney = spec.limit;
    money.SetActive(false);
    unit._CollectMoney = &income;
    return root;
}

inline engine::Template MemeTemplate(MemeSpec spec = {}) {
    return engine::Template(spec.name, [spec](engine::World& w) -> engine::GameObject& { return BuildMeme(w, spec); });
}

inline game::MovingObject& SpawnMeme(engine::World& world, const engine::Template& tmpl, engine::Vec3 at,
                                     engine::Quat rotation = engine::Quat::Identity()) {
    return *world.Instantiate(tmpl, at, rotation).GetComponent<game::MovingObject>();
}

// A house tagged "TargetHouse" with a 4 m trigger box and `slotCount` slots in a row behind it,
// 2 m apart. A rival's house stocks itself from `templates` when it starts.
inline game::TargetPointManager& BuildHouse(engine::World& world, int person, engine::Vec3 position = {},
                                            int slotCount = 13, std::vector<engine::Template> templates = {}) {
    engine::GameObject& house = world.CreateObject(person == 1 ? "PlayerHouse" : "RivalHouse");
    house.tag = "TargetHouse";
    house.transform().SetPosition(position);
    auto& base = house.AddComponent<game::TargetPointManager>();
    base.numHousePerson = person;
    base.memeTemplates = std::move(templates);
    auto& trigger = house.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {4, 4, 4};
    for (int i = 0; i < slotCount; ++i) {
        engine::GameObject& slot = world.CreateObject("Slot" + std::to_string(i + 1), &house.transform());
        slot.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 10});
        slot.SetActive(false);
        base.allPoints.emplace_back(slot.transform());
    }
    return base;
}

// A spawner at the origin facing +z and a removal zone tagged "MemeDestroy" across the road at
// z = `length`.
struct Road {
    game::RandomSpawner* spawner = nullptr;
    engine::GameObject* zone = nullptr;
};

inline Road BuildRoad(engine::World& world, float length = 20) {
    Road road;
    road.spawner = &world.CreateObject("Spawner").AddComponent<game::RandomSpawner>();
    engine::GameObject& zone = world.CreateObject("RemovalZone");
    zone.tag = game::MovingObject::kTagRemovalZone;
    zone.transform().SetPosition({0, 0, length});
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {20, 4, 1};
    road.zone = &zone;
    return road;
}

}  // namespace support
