// Test scene for the character's actions: the motion scene of hero_scene.hpp plus the
// character's trigger volume, a camera that taps go through, the button holder with its three
// tap buttons, the two refusal messages, the wallet, the player's house and a rival's, the
// hand-held items (a bat with its hit volume first) and a swing in the animator.
#pragma once
#include <memory>

#include "economy/manager_ui.hpp"
#include "engine/anim/animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "hero_scene.hpp"
#include "monetisation/ads_manager.hpp"
#include "player/action_buttons.hpp"
#include "player/bita_score_strong.hpp"
#include "support/house_fixture.hpp"
#include "support/road_fixture.hpp"

namespace actions {

inline constexpr int kUiLayer = 5;
inline constexpr float kTriggerRadius = 2.0f;
inline constexpr float kBatStrength = 20.0f;
// The swing clip and its two events.
inline constexpr float kSwingLength = 0.6f;
inline constexpr float kBatOnAt = 0.2f;
inline constexpr float kBatOffAt = 0.4f;

inline const engine::Vec3 kPlayerHouse{20, 0, -40};
inline const engine::Vec3 kRivalHouse{60, 0, 0};

// The motion controller plus a swing reached from any state by "Attack", calling the two bat
// events, and back to idle when its clip ends.
inline std::shared_ptr<const engine::AnimatorController> SwingController() {
    auto c = std::make_shared<engine::AnimatorController>(*hero::Controller());
    c->states.push_back(
        {.name = "Attack",
         .length = kSwingLength,
         .loop = false,
         .events = {{kBatOnAt, "BatAttackColliderON"}, {kBatOffAt, "BatAttackColliderOFF"}}});
    c->transitions.push_back({.to = "Attack", .conditions = {{.parameter = "Attack"}}});
    c->transitions.push_back({.from = "Attack", .to = "Idle", .hasExitTime = true});
    return c;
}

struct Scene : hero::Scene {
    engine::Template meme = support::MemeTemplateOf({.price = 10, .payout = 15});
    support::Base base = support::BuildBase(world, {.person = 1, .position = kPlayerHouse});
    // No templates: it stocks nothing, so each test seats what it needs.
    support::Base rival =
        support::BuildBase(world, {.person = 2, .position = kRivalHouse, .videoSlot = false});
    engine::SphereCollider& trigger = player.AddComponent<engine::SphereCollider>();
    engine::Camera& view = camera.AddComponent<engine::Camera>();
    game::ManagerUI& wallet = world.CreateObject("Wallet").AddComponent<game::ManagerUI>();
    engine::GameObject& holder = world.CreateObject("ButtonHolder");
    engine::GameObject& buy = Button<game::Button3d>("Buy", -1);
    engine::GameObject& sell = Button<game::ButtonSell>("Sell", 0);
    engine::GameObject& steal = Button<game::ButtonSteal>("Steal", 1);
    engine::GameObject& noSpace = Message("NoSpace", "No space in your base");
    engine::GameObject& notMoney = Message("NotMoney", "Not enough money");
    engine::GameObject& bat = Item("Bat");
    engine::BoxCollider& batVolume = bat.AddComponent<engine::BoxCollider>();
    engine::GameObject& vfxBat = world.CreateObject("BatTrail", &bat.transform());

    Scene() {
        world.Service<engine::Screen>().Set(1000, 1000);
        world.Service<engine::EventSystem>().eventMask = 1u << kUiLayer;
        world.SetLayerName(kUiLayer, "UI");
        // The buttons float in the world; the character walks through them.
        world.Service<engine::Physics>().IgnoreLayerCollision(hero::kPlayerLayer, kUiLayer);
        animator.SetRuntimeAnimatorController(SwingController());
        trigger.isTrigger = true;
        trigger.radius = kTriggerRadius;
        trigger.center = {0, 1, 0};
        tpc.cam = camera.transform();
        tpc.buttonTargetRot = holder.transform();
        tpc.objButtonBuyMeme = buy;
        tpc.objButtonSellMeme = sell;
        tpc.objButtonSteal = steal;
        tpc.txtObjNoSpace = noSpace;
        tpc.txtObjNotMoney = notMoney;
        tpc.targetPointManager = base.manager;
        tpc.targetMeme = base->transform();
        tpc.managerUI = wallet;
        tpc.clipSlap = hero::Clip("Slap");
        tpc.vfxBat = vfxBat;
        vfxBat.SetActive(false);
        // A bat in front of the chest; its volume is off until the swing turns it on.
        batVolume.isTrigger = true;
        batVolume.center = {0, 1, 0.9f};
        batVolume.size = {0.3f, 0.3f, 1.2f};
        batVolume.SetEnabled(false);
        bat.AddComponent<game::BitaScoreStrong>().scoreStrong = kBatStrength;
        Item("SpeedItem");
        Item("JumpItem");
        Item("SpeedJumpItem");
        AddAdsManager();
        // Start everything: the character stands at home, the bases open their slots.
        Frames(1);
    }

    // A meme walking the road at `speed`, facing +z.
    game::MovingObject& RoadMeme(engine::Vec3 at, float speed = 0) {
        game::MovingObject& unit = support::SpawnMeme(world, meme, at);
        unit.moveSpeed = speed;
        return unit;
    }
    // A meme seated on slot `i` of `house`, as the house seats the memes it restores.
    game::MovingObject& Seat(const support::Base& house, size_t i) {
        engine::Transform* slot = house.slot(i);
        game::MovingObject& unit =
            support::SpawnMeme(world, meme, slot->position(), slot->rotation());
        unit.pointHouse = slot;
        unit.ResetMeme(&house->transform(), house->numHousePerson);
        house->OccupyPoint(slot, &unit.gameObject());
        return unit;
    }
    void FillBase() {
        for (const auto& slot : base->activePoints) base->OccupyPoint(slot.get(), nullptr);
    }
    // Teleports the character; the physics world sees it at the next fixed step.
    void Stand(engine::Vec3 at) { player.transform().SetPosition(at); }
    // Where a meme at `meme` is offered: close in front of it, on the road side.
    void StandBy(const game::MovingObject& unit) {
        Stand(unit.transform().position() + engine::Vec3{0, 0, -1.5f});
    }
    // A finger down and up on the button, through the main camera.
    void Tap(const engine::GameObject& button) {
        engine::Vec3 s = view.WorldToScreenPoint(button.transform().position());
        auto& input = world.Service<engine::Input>();
        input.SetTouch(0, {s.x, s.y});
        Frames(1);
        input.EndTouch(0);
        Frames(1);
    }
    // Puts the camera behind and above `target`, looking at it.
    void LookAt(engine::Vec3 target) {
        camera.transform().SetPosition(target + engine::Vec3{0, 4, -8});
        camera.transform().LookAt(target);
    }
    int FreeSlots() const {
        int n = 0;
        base->HasFreePoints(n);
        return n;
    }

  private:
    template <class Tap>
    engine::GameObject& Button(const char* name, float x) {
        engine::GameObject& b = world.CreateObject(name, &holder.transform());
        b.layer = kUiLayer;
        b.transform().SetLocalPosition({x, 2.5f, 0});
        b.AddComponent<engine::BoxCollider>().size = {0.8f, 0.8f, 0.2f};
        b.AddComponent<Tap>().Player = tpc;
        b.SetActive(false);
        return b;
    }
    engine::GameObject& Message(const char* name, const char* text) {
        engine::GameObject& m = world.CreateObject(name);
        m.AddComponent<engine::Text>().text = text;
        m.SetActive(false);
        return m;
    }
    engine::GameObject& Item(const char* name) {
        engine::GameObject& item = world.CreateObject(name, &player.transform());
        item.SetActive(false);
        tpc.objItems.emplace_back(item);
        return item;
    }
    void AddAdsManager() {
        world.BeginBuild();
        world.CreateObject("Ads").AddComponent<game::AdsManager>().countdownTemplate =
            engine::Template("Countdown", [](engine::World& w) -> engine::GameObject& {
                return w.CreateObject("Overlay");
            });
        world.EndBuild();
    }
};

}  // namespace actions
