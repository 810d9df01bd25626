// Test scenes for the house bases: meme templates, a player's house with its video-slot trigger
// and places, rival houses. Header-only: every test program links tests/support, and only the
// game's tests link the game.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"

namespace support {

struct MemeKind {
    std::string name = "Tung";
    std::string rebirthName = "Tung";
    float price = 10;
    float payout = 15;
    float perSecond = 1;
    float limit = 100;
    // Called with every clone (and the prototype), e.g. to count or name them.
    std::function<void(engine::GameObject&)> onBuild{};
};

// A road meme tagged "Meme": MovingObject on the root, a 1 m trigger box, two legs and a hidden
// CollectMoney on a child.
inline engine::Template MemeTemplateOf(MemeKind kind) {
    return engine::Template(kind.name, [kind](engine::World& world) -> engine::GameObject& {
        engine::GameObject& root = world.CreateObject(kind.name);
        root.tag = game::MovingObject::kTagRoad;
        auto& unit = root.AddComponent<game::MovingObject>();
        unit.numBuy = kind.price;
        unit.numSell = kind.payout;
        unit.nameMeme = kind.name;
        unit.nameMemeRebith = kind.rebirthName;
        root.AddComponent<engine::BoxCollider>().isTrigger = true;
        unit.lLeg = &world.CreateObject("LeftLeg", &root.transform()).transform();
        unit.rLeg = &world.CreateObject("RightLeg", &root.transform()).transform();
        engine::GameObject& money = world.CreateObject("Money", &root.transform());
        auto& income = money.AddComponent<game::CollectMoney>();
        income.moneyPerSecond = kind.perSecond;
        income.limitMoney = kind.limit;
        money.SetActive(false);
        unit.collectMoney = &income;
        if (kind.onBuild) kind.onBuild(root);
        return root;
    });
}

struct BaseSpec {
    int person = 1;
    engine::Vec3 position{};
    int slotCount = 13;
    int initialPoints = 5;
    int maxPoints = 13;
    std::vector<engine::Template> templates{};
    // A "VideoSlot" trigger and its eight places; only the player's house uses them.
    bool videoSlot = true;
};

// A house tagged "TargetHouse" with a 4 m trigger box, inactive slots in a row 10 m behind it
// (2 m apart), and for the player the video-slot trigger with places 3 m apart to its left.
struct Base {
    engine::Ref<game::TargetPointManager> manager;
    engine::Ref<engine::BoxCollider> trigger;
    std::vector<engine::Ref<engine::Transform>> slots;
    engine::Ref<engine::GameObject> videoTrigger;
    engine::Ref<engine::BoxCollider> videoCollider;
    std::array<engine::Ref<engine::Transform>, game::TargetPointManager::kVideoPlaces> videoPlaces;

    game::TargetPointManager* operator->() const { return manager.get(); }
    game::TargetPointManager& operator*() const { return *manager.get(); }
    engine::Transform* slot(size_t i) const { return slots.at(i).get(); }
};

inline Base BuildBase(engine::World& world, const BaseSpec& spec) {
    world.BeginBuild();
    Base out;
    engine::GameObject& house = world.CreateObject(
        spec.person == 1 ? "PlayerHouse" : "House" + std::to_string(spec.person));
    house.tag = "TargetHouse";
    house.transform().SetPosition(spec.position);
    auto& base = house.AddComponent<game::TargetPointManager>();
    base.numHousePerson = spec.person;
    base.initialPoints = spec.initialPoints;
    base.maxPoints = spec.maxPoints;
    base.memeTemplates = spec.templates;
    auto& trigger = house.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {4, 4, 4};
    out.manager = base;
    out.trigger = trigger;
    for (int i = 0; i < spec.slotCount; ++i) {
        engine::GameObject& slot =
            world.CreateObject("Slot" + std::to_string(i + 1), &house.transform());
        slot.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 10});
        slot.SetActive(false);
        base.allPoints.emplace_back(slot.transform());
        out.slots.emplace_back(slot.transform());
    }
    if (spec.videoSlot) {
        engine::GameObject& video = world.CreateObject("VideoSlotTrigger", &house.transform());
        video.tag = "VideoSlot";
        auto& box = video.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {2, 2, 2};
        base.triggerVideo = video;
        base.colTriggerVideo = box;
        out.videoTrigger = video;
        out.videoCollider = box;
        for (size_t i = 0; i < out.videoPlaces.size(); ++i) {
            engine::GameObject& place =
                world.CreateObject("VideoPlace" + std::to_string(i), &house.transform());
            place.transform().SetLocalPosition({-3.0f * static_cast<float>(i + 1), 0, 5});
            base.pointsVideo[i] = place.transform();
            out.videoPlaces[i] = place.transform();
        }
    }
    world.EndBuild();
    return out;
}

}  // namespace support
