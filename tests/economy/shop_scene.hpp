// Test scene for the shop and the skins: the wallet with its sound source, the character with
// an animator and one hand-held item per shop item (bats with a hit volume), a buy control,
// buy button, equip button and label per item, the 22 covers, the show/hide toggle, both
// panels, the camera rig, the skinned body and hair with their materials, the skins' marks and
// video locks, the rivals' name labels and the ads manager. Built on any World, so a second
// World on the same data folder is the game started again.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/button_equip.hpp"
#include "economy/button_name_item.hpp"
#include "economy/manager_ui.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "monetisation/ads_manager.hpp"
#include "persistence/json_save_system.hpp"
#include "player/third_person_controller.hpp"

namespace shop {

using engine::Ref;

// Item numbers run from 0 to 21. The count has to stay within kShopItemKeys, which BuildShop reads
// at each index, and it matches two places for each of the eleven rewarded rebirths.
inline constexpr int kItems = 22;
// Skin 0 is free; the others carry a video lock.
inline constexpr int kSkins = 4;
inline constexpr double kFrame = 1.0 / 60.0;

// Item i costs 100 (i + 1); its type cycles bat, speed, jump, speed and jump.
inline float PriceOf(int item) {
    // Item 0 costs 100, item 3 costs 400 and item 21 costs 2200. These whole numbers are exact in
    // a float, so tests can compare balances for equality.
    return 100.0f * static_cast<float>(item + 1);
}
inline int TypeOf(int item) {
    // Items 0, 4 and 8 give 0, a bat; item 5 gives 1, speed; items 2 and 6 give 2, jump; item 3
    // gives 3, speed and jump.
    return item % 4;
}

// The names are the pool the rivals draw from and may be empty. The label count is independent of
// the pool size, so more labels than names means repeats.
struct Options {
    std::vector<std::string> names = {"Ann", "Bob", "Cid"};
    int nameLabels = 5;
};

inline engine::AudioClipPtr Clip(const char* name) {
    // The samples are constant filler; what the tests rely on is the name, which Plays uses to
    // count.
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.1f));
}

// A World on an existing data folder: the game started again.
inline engine::WorldSettings On(const std::string& dir) {
    engine::WorldSettings s;
    s.dataDir = dir;
    return s;
}

// Holds a reference to the World, so the World must outlive the scene. The constructor builds and
// wires everything, then steps one frame, so any saved value that a test wants restored has to be
// stored before the Scene is created.
struct Scene {
    engine::World& world;
    Ref<game::ManagerUI> ui;
    Ref<engine::AudioSource> source;
    Ref<engine::Text> money;
    Ref<game::ThirdPersonController> player;
    Ref<engine::Animator> animator;
    // Items, covers and buy controls are indexed by item number, marks and locks by skin number.
    std::vector<Ref<engine::GameObject>> items, covers, buyControls, marks, locks;
    std::vector<Ref<engine::Text>> labels, botNames;
    std::vector<Ref<engine::Button>> buyTaps, equipTaps;
    std::vector<Ref<game::ButtonEquip>> equips;
    Ref<engine::GameObject> toggle, panelItems, panelPerson;
    Ref<engine::Image> toggleImage;
    Ref<engine::OrbitRig> rig;
    Ref<engine::SkinnedMeshRenderer> body;
    Ref<engine::MeshRenderer> hair;
    // Position k in both lists belongs to skin k, so a worn skin can be recognised by comparing
    // the renderers' materials with these.
    std::vector<engine::MaterialRef> bodies, hairs;

    explicit Scene(engine::World& w, const Options& options = {}) : world(w) {
        // The order of the build steps matters: the wallet takes the player made by
        // BuildCharacter, and BuildShop and BuildSkins fill lists on the ui made by BuildWallet.
        world.BeginBuild();
        BuildAds();
        BuildCharacter();
        BuildWallet();
        BuildShop();
        BuildSkins();
        for (int i = 0; i < options.nameLabels; ++i) {
            botNames.emplace_back(
                Object("BotName" + std::to_string(i)).AddComponent<engine::Text>());
            // The manager gets the same label the scene keeps, so a test reads the drawn name
            // straight from botNames.
            ui->txtNamesBot.push_back(botNames.back());
        }
        ui->strNamesBot = options.names;
        world.EndBuild();
        world.Step(kFrame);  // the wallet starts and restores the shop
    }

    // Taps on the shop's buttons, which only answer while its panel is open.
    void Buy(int item) {
        OpenShop();
        buyTaps[static_cast<size_t>(item)]->Click();
    }
    void Equip(int item) {
        OpenShop();
        equipTaps[static_cast<size_t>(item)]->Click();
    }
    void OpenShop() {
        // An open panel is left as it is, so several taps in a row cause one opening and not one
        // per tap.
        if (!panelItems->activeSelf()) ui->OpenPanelItems();
    }
    // Reads the object's own flag and ignores its parents, so covers and buy controls can be
    // checked while the closed panel above them is inactive.
    bool Active(const Ref<engine::GameObject>& object) const { return object->activeSelf(); }
    std::string Label(int item) const { return labels[static_cast<size_t>(item)]->text; }
    // The mixer belongs to this World, so a World started on the same folder counts from zero.
    size_t Plays(const char* clip) { return world.Service<engine::AudioMixer>().CountPlays(clip); }
    // A missing key gives -1, which differs from a stored 0 such as item 0 leaves. Where absence
    // itself matters, the tests ask HasKey.
    int Stored(const std::string& key) { return game::JsonSaveSystem::GetInt(world, key, -1); }

  private:
    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr,
                               bool active = true) {
        // Without a parent the object is created at the top level of the World.
        engine::GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.SetActive(active);
        return o;
    }
    void BuildAds() {
        // The countdown is a bare object, enough for a rewarded video to run without a real
        // overlay.
        world.CreateObject("Ads").AddComponent<game::AdsManager>().countdownTemplate =
            engine::Template("Countdown", [](engine::World& w) -> engine::GameObject& {
                return w.CreateObject("Overlay");
            });
    }
    void BuildCharacter() {
        engine::GameObject& p = Object("Player");
        auto controller = std::make_shared<engine::AnimatorController>();
        // RunSpeed starts at 1, the value from which an equipped speed item raises it to 1.5.
        controller->parameters = {{.name = "RunSpeed", .defaultFloat = 1}};
        controller->states = {{.name = "Idle"}};
        animator = p.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        player = p.AddComponent<game::ThirdPersonController>();
        for (int i = 0; i < kItems; ++i) {
            // Items hang on the player and start inactive, so the hand is empty until one is
            // equipped or restored.
            engine::GameObject& item = Object("Item" + std::to_string(i), &p, false);
            // Only bats, items 0, 4, 8, 12, 16 and 20, get a collider, and it is a trigger.
            if (TypeOf(i) == game::ThirdPersonController::kItemBat)
                item.AddComponent<engine::BoxCollider>().isTrigger = true;
            items.emplace_back(item);
            player->objItems.emplace_back(item);
        }
    }
    void BuildWallet() {
        ui = Object("ManagerUI").AddComponent<game::ManagerUI>();
        money = Object("TextMoney").AddComponent<engine::Text>();
        source = Object("Sound").AddComponent<engine::AudioSource>();
        rig = Object("CamV").AddComponent<engine::OrbitRig>();
        // From here on the manager and the scene share these objects, so tests see the manager's
        // changes through the scene's own fields.
        ui->textMoney = money;
        ui->sound = source;
        ui->clipBuy = Clip("buy");
        ui->clipButton = Clip("button");
        ui->clipChanger = Clip("changer");
        ui->camV = rig;
        ui->Player = player;
    }
    void BuildShop() {
        // The panel starts closed, which is why Buy and Equip open it before they click.
        panelItems = Object("PanelItems", nullptr, false);
        ui->panelItems = panelItems;
        // The toggle starts hidden and appears once an item is equipped.
        toggle = Object("ChangerSword", panelItems.get(), false);
        toggleImage = toggle->AddComponent<engine::Image>();
        ui->btnChangerSword = toggle;
        ui->colorImage = toggleImage;
        for (int i = 0; i < kItems; ++i) {
            const std::string n = std::to_string(i);
            covers.emplace_back(Object("Cover" + n, panelItems.get()));
            ui->panelBlockSlot.push_back(covers.back());

            engine::GameObject& buy = Object("Buy" + n, panelItems.get());
            auto& name = buy.AddComponent<game::ButtonNameItem>();
            name.managerUI = ui;
            name.summMoney = PriceOf(i);
            name.idButton = i;
            // The key says where a purchase is saved, and idButton is the value saved there. For
            // item 3 that is 3 under "Slap3".
            name.nameItem = game::ManagerUI::kShopItemKeys[static_cast<size_t>(i)];
            auto& buyTap = buy.AddComponent<engine::Button>();
            // The handler keeps its own Ref, because the local name goes out of scope at the end
            // of each pass while the button lives on.
            buyTap.onClick.push_back([ref = Ref<game::ButtonNameItem>(name)] { ref->GetName(); });
            buyControls.emplace_back(buy);
            buyTaps.emplace_back(buyTap);
            // The order matters: a saved value is used as a position in this list when bought
            // controls are hidden at start.
            ui->bntDeactivate.push_back(buy);

            engine::GameObject& equip = Object("Equip" + n, panelItems.get());
            auto& button = equip.AddComponent<game::ButtonEquip>();
            button.managerUI = ui;
            button.numItem = i;
            button.isTypeItem = TypeOf(i);
            auto& equipTap = equip.AddComponent<engine::Button>();
            equipTap.onClick.push_back([ref = Ref<game::ButtonEquip>(button)] { ref->GetItem(); });
            equips.emplace_back(button);
            equipTaps.emplace_back(equipTap);
            labels.emplace_back(Object("Label" + n, &equip).AddComponent<engine::Text>());
            // Labels begin with the equip text, so a label nobody touched reads as not taken.
            labels.back()->text = game::ManagerUI::kEquipText;
            ui->txtBtn.push_back(labels.back());
        }
    }
    void BuildSkins() {
        panelPerson = Object("PanelPerson", nullptr, false);
        ui->panelPerson = panelPerson;
        engine::GameObject& p = player->gameObject();
        body = Object("Body", &p).AddComponent<engine::SkinnedMeshRenderer>();
        hair = Object("Hair", &p).AddComponent<engine::MeshRenderer>();
        ui->skinDefault = body;
        ui->skinDefaultHair = hair;
        for (int i = 0; i < kSkins; ++i) {
            const std::string n = std::to_string(i);
            // All bodies are white and all hair is black; skins differ by material object and
            // name, not by colour.
            bodies.push_back(engine::MakeMaterial(engine::Color::White(), "Body" + n));
            hairs.push_back(engine::MakeMaterial(engine::Color::Black(), "Hair" + n));
            marks.emplace_back(Object("Done" + n, panelPerson.get(), false));
            // Skin 0 gets a lock object too, but inactive, which keeps the list positions equal to
            // the skin numbers.
            locks.emplace_back(Object("Video" + n, panelPerson.get(), i > 0));
        }
        // The character wears skin 0 before the manager starts.
        body->sharedMaterial = bodies[0];
        hair->sharedMaterial = hairs[0];
        ui->skins = bodies;
        ui->skinHair = hairs;
        ui->doneImages = marks;
        ui->videoImages = locks;
    }
};

}  // namespace shop
