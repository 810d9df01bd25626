// Test scene for the rebirth: the player's house with the whole rebirth panel wired, the
// wallet with its rebirth panel, camera rig and 22 shop covers, and the player's door button.
#pragma once
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>
#include "economy/manager_ui.hpp"
#include "economy/meme_object_data.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "persistence/json_save_system.hpp"
#include "rivals/button_house.hpp"
#include "support/house_fixture.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace rebirth_test {


using engine::Ref;
using support::MemeTemplateOf;

// Builds a complete rebirth setup from a few saved values and keeps a handle on each part the
// tests look at. The constructor stores the save first, then builds the house, then creates and
// wires the wallet, door and panel inside one build bracket, and last runs one frame. A test then
// drives it through house(), wallet and BuyWalking, and reads the outcome from the handles, the
// sound count and the meme file. This constant is the length of a frame.
constexpr double kFrame = 1.0 / 60.0;
// More than the largest entry of reqCash below, 1e12, so a test with this balance is not held back
// by cash at any stage.
constexpr double kRich = 2e12;

// Every rebirth name the stages ask for, each its own template; "TungGold" is a second "Tung".
inline std::vector<engine::Template> Catalogue() {
    std::vector<engine::Template> out;
    for (const char* name :
         {"Tung", "TripiTropa", "Boneca", "Brr", "Trulimero", "ChimpBanan", "Glorbo", "Ballerina",
          "Frigo", "OrangAnanas", "BombCroco", "BananDolphin", "BombGus", "Cocofanto", "Tralalero",
          "Odin", "Sarturnita"})
        out.push_back(MemeTemplateOf({.name = name, .rebirthName = name}));
    out.push_back(MemeTemplateOf({.name = "TungGold", .rebirthName = "Tung"}));
    return out;
}

// What the game had stored before this start.
struct Saved {
    // The defaults describe a game with no rebirth yet: stage 0, multiplier 1 and a small balance.
    int stage = 0;
    float multi = 1;
    // A double, because a float cannot hold large balances to the dollar.
    double money = 100;
    // Template names in "memeObjects.json", seated in this order at start.
    std::vector<std::string> memes{};
};

// The name matters more than the samples: Plays counts by it.
inline engine::AudioClipPtr Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(441, 0.1f));
}

template <class T>
Ref<T> Add(engine::World& world, const std::string& name, bool active = true) {
    engine::GameObject& object = world.CreateObject(name);
    // Set before the component is added, so a component meant to be hidden is added to an object
    // that is already inactive.
    object.SetActive(active);
    return object.AddComponent<T>();
}

// The player's house with the whole rebirth panel wired, the wallet with its rebirth panel,
// camera rig and 22 shop covers, and the player's door button; started by one frame.
struct RebirthScene {
    // Held by reference: the world must outlive the scene, so tests declare it first.
    engine::World& world;
    support::Base base;
    Ref<ManagerUI> wallet;
    Ref<engine::Text> money;
    Ref<engine::AudioSource> source;
    // The wallet needs just an object to show and hide here; the Text it is made with has no
    // further part in the tests.
    Ref<engine::GameObject> panel;
    Ref<engine::OrbitRig> rig;
    std::vector<Ref<engine::GameObject>> covers;
    Ref<ButtonHouse> door;
    Ref<engine::Slider> slider;
    Ref<engine::GameObject> tick1, tick2, giftWindow;
    Ref<engine::Image> picture1, picture2, bonus, slap;
    Ref<engine::Text> name1, name2, multiText, cashText, currentCash, multi3d, giftText, missing;
    Ref<engine::ParticleSystem> vfx;

    RebirthScene(engine::World& w, const std::string& dir, const Saved& saved) : world(w) {
        // All of the save is written before the house and wallet exist, since they take their
        // stage, multiplier and balance from it when they start. Stored later, these values would
        // not be seen.
        JsonSaveSystem::SetInt(world, "Rebirth", saved.stage);
        JsonSaveSystem::SetFloat(world, "Multi", saved.multi);
        JsonSaveSystem::SetDouble(world, "Money", saved.money);
        MemeObjectDataWrapper file;
        for (const std::string& name : saved.memes)
            file.objects.push_back({name, {}, {0, 0, 0, 1}});
        // Written even when there are no memes, so the folder holds a readable file with zero
        // records. The temporary stream closes here, before the house reads it.
        std::ofstream(dir + "/memeObjects.json") << WriteMemeObjects(file);

        base = support::BuildBase(world, {.person = 1, .templates = Catalogue()});
        // Everything up to EndBuild is created and linked as one group, before the frame that ends
        // the constructor.
        world.BeginBuild();
        wallet = Add<ManagerUI>(world, "ManagerUI");
        money = Add<engine::Text>(world, "TextMoney");
        source = Add<engine::AudioSource>(world, "Sound");
        panel = &Add<engine::Text>(world, "PanelRebith", false)->gameObject();
        rig = Add<engine::OrbitRig>(world, "CamV");
        wallet->textMoney = money;
        wallet->sound = source;
        wallet->panelRebith = panel;
        wallet->camV = rig;
        wallet->clipButton = Clip("button");
        // Two covers for each rebirth up to stage 11 make 22. Their order matters: reaching stage
        // 1 opens 0 and 1, stage 2 opens 2 and 3, and stage 11 opens 20 and 21.
        for (int i = 0; i < 22; ++i) {
            covers.emplace_back(world.CreateObject("Cover" + std::to_string(i)));
            wallet->panelBlockSlot.push_back(covers.back());
        }
        door = Add<ButtonHouse>(world, "ButtonHouse");
        door->numPerson = 1;
        // The lock time at stage 0. Each stage adds 10 to it, so stage 1 gives 70 and stage 13
        // gives 190.
        door->timerCurrent = 60;

        TargetPointManager& m = *base;
        // Indexed by the stage before the rebirth: entry 0 is the price of reaching stage 1, entry
        // 9 (2.5e11) that of reaching stage 10. Tests that need other prices overwrite entries
        // after construction.
        m.reqCash = {1e6, 3e6, 12.5e6, 35e6, 1e8, 3.5e8, 1e9, 5e9, 2.5e10, 2.5e11, 1e12, 1e12, 1e12, 1e12};
        // One label per stage 0 to 12, the stages that still have a rebirth ahead. The number in
        // each text lets a test tell which entry the panel picked, such as "first0" or "Second 4".
        for (int s = 0; s < 13; ++s) {
            std::string n = std::to_string(s);
            m.txtReqCash.push_back("req" + n);
            m.slotCurrent1.push_back("first" + n);
            m.slotCurrent2.push_back("second" + n);
            m.txtSlotCurrent1.push_back("First " + n);
            m.txtSlotCurrent2.push_back("Second " + n);
            m.bonusUnlock.push_back("bonus" + n);
            m.slapType.push_back("slap" + n);
        }
        // Here and below, one assignment gives the house and the scene a handle on the same
        // object, so what the house changes is what the tests read.
        m.sliderCash = slider = Add<engine::Slider>(world, "SliderCash");
        // The ticks start hidden, so an active one was shown by the house.
        m.doneImage1 = tick1 = &Add<engine::Image>(world, "Done1", false)->gameObject();
        m.doneImage2 = tick2 = &Add<engine::Image>(world, "Done2", false)->gameObject();
        m.slotMeme1 = picture1 = Add<engine::Image>(world, "SlotMeme1");
        m.slotMeme2 = picture2 = Add<engine::Image>(world, "SlotMeme2");
        m.txtSlot1 = name1 = Add<engine::Text>(world, "TxtSlot1");
        m.txtSlot2 = name2 = Add<engine::Text>(world, "TxtSlot2");
        m.txtMultiX = multiText = Add<engine::Text>(world, "TxtMultiX");
        m.txtCashUnlock = cashText = Add<engine::Text>(world, "TxtCashUnlock");
        m.bonusIcon = bonus = Add<engine::Image>(world, "BonusIcon");
        m.slapIcon = slap = Add<engine::Image>(world, "SlapIcon");
        m.txtCurrentCash = currentCash = Add<engine::Text>(world, "TxtCurrentCash");
        m.txtMultiX3d = multi3d = Add<engine::Text>(world, "TxtMultiX3d");
        m.txtRebirthMissing = missing = Add<engine::Text>(world, "TxtRebirthMissing", false);
        // The sign's text for a base without rebirths; a start at stage 0 must still show it.
        multi3d->text = "X1";
        engine::GameObject& window = world.CreateObject("WindowGift");
        window.SetActive(false);
        m.windowGiftRebith = giftWindow = window;
        // A child of the gift window, so it is hidden and shown along with it.
        m.txtWindowGift = giftText =
            world.CreateObject("TxtGift", &window.transform()).AddComponent<engine::Text>();
        m.vfxWin = vfx = world.CreateObject("VfxWin").AddComponent<engine::ParticleSystem>();
        m.clipWin = Clip("win");
        m.sound = source;
        // These links let a rebirth reach beyond the house: cost, gift and multiplier go through
        // the wallet, the longer lock to the door.
        m.managerUI = wallet;
        m.buttonHouse = door;
        world.EndBuild();
        world.Step(kFrame);
    }

    TargetPointManager& house() const { return *base; }
    // Counts from the last ClearPlays, or from the start of the world if there was none.
    size_t Plays(const char* clip) { return world.Service<engine::AudioMixer>().CountPlays(clip); }
    // Counts seated and walking memes alike. Destroyed ones go at the end of a frame, so step the
    // world before counting after a rebirth.
    int Memes() { return static_cast<int>(world.FindObjectsOfType<MovingObject>().size()); }
    // Finds a meme still walking home too, since its slot is reserved at purchase; null when the
    // slot is free.
    MovingObject* On(size_t slot) {
        engine::GameObject* occupant = base->OccupantOf(base.slot(slot));
        return occupant ? occupant->GetComponent<MovingObject>() : nullptr;
    }
    int FileRecords(const std::string& dir) {
        std::ifstream in(dir + "/memeObjects.json");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        auto parsed = ReadMemeObjects(text);
        // -1 marks a file that could not be read, to keep it apart from a good file with no memes.
        return parsed ? static_cast<int>(parsed->objects.size()) : -1;
    }
    // A road meme bought by the player: its slot reserved, walking home.
    MovingObject& BuyWalking(const std::string& name) {
        // Points into the house's own list, so it holds while that list is unchanged. The name
        // must be one from Catalogue.
        const engine::Template* tmpl = nullptr;
        for (const auto& t : base->memeTemplates)
            if (t.name() == name) tmpl = &t;
        engine::GameObject& meme = world.Instantiate(*tmpl, {0, 0, -40}, {});
        auto* unit = meme.GetComponent<MovingObject>();
        engine::Transform* slot = base->GetFreePoint(unit);
        unit->pointHouse = slot;
        // Reserving the slot now keeps the next purchase from being given the same one while this
        // meme is still on its way.
        base->OccupyPoint(slot, &meme);
        // No frame is run here. The meme counts as present for the next search before it has taken
        // a step.
        unit->MoveTarget(&base->transform(), 1);
        return *unit;
    }
};

class Rebirth : public ::testing::Test {
  protected:
    TempWorld tw;
    // Refers into tw, so tw stays declared above it. Tests that loop over cases make their own
    // TempWorld instead.
    engine::World& world = tw.world;
};


}  // namespace rebirth_test
}  // namespace game
