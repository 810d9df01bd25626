// The player's actions in the main level: the reach that offers memes, the Buy, Sell and Steal
// buttons floating over the offered meme, the refusal messages, and the shop's hand-held items
// (weapons with their hit volumes, the speed and jump charms) in the shop's numbering.
#include "content/catalogue/shop_items.hpp"
#include "content/kit/character_pose.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "player/action_buttons.hpp"
#include "player/bita_score_strong.hpp"
#include "player/tap_popup.hpp"
#include "player/third_person_controller.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::World;

namespace {

constexpr int kUiLayer = 5;
constexpr float kReach = 2.2f;

template <class Tap>
GameObject& ActionButton(World& world, const Player& player, const char* name, const char* label,
                         Color color) {
    GameObject& b = Shape(world, name, PrimitiveMesh::Box, player.buttonHolder, {0, 0.9f, 0.8f},
                          {1.7f, 0.62f, 0.12f}, color);
    b.layer = kUiLayer;
    // Over the meme's body and the character, never behind them.
    if (auto* mesh = b.GetComponent<engine::MeshRenderer>()) mesh->drawOnTop = true;
    // Unit size, scaled with the object like the box it covers.
    b.AddComponent<engine::BoxCollider>();
    b.AddComponent<Tap>().Player = player.controller;
    Pivot(world, "Label", &b.transform(), {0, 0, 0.8f})
        .AddComponent<engine::TextMesh>(label, Color::White(), 0.42f);
    b.SetActive(false);
    return b;
}

game::TapPopup& TradePopup(World& world) {
    GameObject& root = world.CreateObject("TradePopup");
    GameObject& label = world.CreateObject("Label", &root.transform());
    auto& popup = root.AddComponent<game::TapPopup>();
    popup.label = &label.AddComponent<engine::TextMesh>("", Color::White(), 0.6f);
    label.SetActive(false);
    return popup;
}

// An item hangs from a grip at the right shoulder that swings with the arm; its own object stays
// at the character's origin, so a weapon's hit volume lies in front of the chest whatever the
// arm does.
GameObject& Item(World& world, const Player& player, const ShopItem& spec, Transform*& grip) {
    GameObject& item = world.CreateObject(spec.key, &player.object->transform());
    grip = &Pivot(world, "Grip", &item.transform(), {0.42f, 1.42f, 0}).transform();
    bool weapon = spec.type == game::ThirdPersonController::kItemBat;
    if (weapon) {
        GameObject& stick = Shape(world, "Stick", PrimitiveMesh::Cylinder, grip, {0, -0.7f, 0.45f},
                                  {0.14f, 0.5f, 0.14f}, spec.color);
        stick.transform().SetLocalEulerAngles({70, 0, 0});
        auto& volume = item.AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.center = {0, 1, 0.9f};
        volume.size = {1.0f, 1.2f, 1.4f};
        // Live only between the swing's two events.
        volume.SetEnabled(false);
        item.AddComponent<game::BitaScoreStrong>().scoreStrong = spec.strength;
    } else {
        Shape(world, "Charm", PrimitiveMesh::Sphere, grip, {0, -0.72f, 0.12f},
              {0.24f, 0.24f, 0.24f}, spec.color);
    }
    item.SetActive(false);
    player.controller->objItems.emplace_back(item);
    return item;
}

void Items(World& world, const Player& player) {
    std::vector<Transform*> grips;
    for (const ShopItem& spec : ShopItems()) {
        grips.push_back(nullptr);
        Item(world, player, spec, grips.back());
    }
    GameObject& trail = Shape(world, "SwingTrail", PrimitiveMesh::Box, &player.object->transform(),
                              {0, 1.1f, 0.9f}, {1.4f, 0.08f, 1.0f}, {1, 1, 1, 0.35f});
    trail.SetActive(false);
    player.controller->vfxBat = &trail;
    for (GameObject* figure : {player.figure1, player.figure2})
        if (auto* pose = figure->GetComponent<CharacterPose>())
            for (Transform* g : grips) pose->grips.emplace_back(g);
}

}  // namespace

void AddPlayerActions(MainLevel& level) {
    World& world = level.world;
    const Player& player = level.player;
    game::ThirdPersonController& tpc = *player.controller;

    // Memes within reach are offered.
    auto& reach = player.object->AddComponent<engine::SphereCollider>();
    reach.isTrigger = true;
    reach.radius = kReach;
    reach.center = {0, 1, 0};

    // Taps in the world reach only the buttons, and the character walks through them.
    world.SetLayerName(kUiLayer, "UI");
    world.Service<engine::EventSystem>().eventMask = 1u << kUiLayer;
    world.Service<engine::Physics>().IgnoreLayerCollision(kPlayerLayer, kUiLayer);
    tpc.objButtonBuyMeme =
        &ActionButton<game::Button3d>(world, player, "BuyButton", "BUY", {0.2f, 0.7f, 0.3f, 1});
    tpc.objButtonSellMeme = &ActionButton<game::ButtonSell>(world, player, "SellButton", "SELL",
                                                            {0.95f, 0.7f, 0.15f, 1});
    tpc.objButtonSteal = &ActionButton<game::ButtonSteal>(world, player, "StealButton", "STEAL",
                                                          {0.85f, 0.25f, 0.25f, 1});

    // A tap that lands just after its button moved on or hid still counts.
    auto& grace = player.buttonHolder->gameObject().AddComponent<game::ActionTapGrace>();
    for (GameObject* b : {tpc.objButtonBuyMeme.get(), tpc.objButtonSellMeme.get(), tpc.objButtonSteal.get()})
        grace.buttons.emplace_back(b->GetComponent<game::ActionButton>());
    tpc.tradePopup = &TradePopup(world);
    tpc.clipSteal = GameSounds(world).coin;

    tpc.txtObjNoSpace = level.hud.msgNoSpace;
    tpc.txtObjNotMoney = level.hud.msgNotMoney;
    tpc.txtObjRefusal = level.hud.msgRefusal;
    tpc.targetPointManager = level.playerHouse.base;
    tpc.targetMeme = &level.playerHouse.root->transform();
    tpc.managerUI = level.wallet;
    tpc.numPerson = 1;
    tpc.clipSlap = GameSounds(world).slap;
    Items(world, player);
}

void AnswerLockedPlaces(MainLevel& level) {
    engine::Ref<game::ThirdPersonController> controller(level.player.controller);
    const auto& covers = level.wallet->panelBlockSlot;
    for (size_t i = 0; i < covers.size(); ++i) {
        GameObject* cover = covers[i].get();
        if (!cover) continue;
        // Two places open per rebirth; a tap on a locked one says so rather than nothing.
        std::string said = "Opens at rebirth " + std::to_string(i / 2 + 1);
        cover->AddComponent<engine::Button>().onClick.push_back([controller, said] {
            if (auto* c = controller.get()) c->Say(said);
        });
    }
}

}  // namespace content
