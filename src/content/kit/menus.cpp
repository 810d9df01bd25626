/*
 * Builds the pause menu and the no-connection panel on the HUD's panel layer, both hidden, and
 * connects them to the behaviours that run them. Those behaviours sit on a separate "Options"
 * object, so hiding a panel does not switch off the code that must open it again. TimerAndPause is
 * added first because the menu's buttons need it, and PauseMenu adds the other option components
 * as it builds their rows. Most buttons reach their component through a handle that is checked at
 * each tap.
 */
#include "content/kit/menus.hpp"

#include <string>

#include "content/kit/change_person.hpp"
#include "content/kit/hud.hpp"
#include "content/kit/load_pers.hpp"
#include "content/kit/music_sound.hpp"
#include "content/kit/option_manager.hpp"
#include "content/kit/player_character.hpp"
#include "content/kit/ui_kit.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/platform.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "monetisation/ping_internet.hpp"
#include "monetisation/timer_and_pause.hpp"
#include "player/character_inputs.hpp"
#include "player/player_controller.hpp"
#include "player/third_person_controller.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::World;

namespace {

constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kCard{0.1f, 0.12f, 0.2f, 0.96f};
constexpr Color kCaption{0.85f, 0.9f, 1, 1};

// Rows of the card from the top down, each `height` units tall.
struct Column {
    World& world;
    Transform& card;
    float y = -30;

    // Rows appear in the order of the calls. The title takes 80 from -30, so the next row starts
    // at -30 - 80 - 18 = -128. A row that is never asked for leaves no gap.
    engine::RectTransform& Row(const char* name, float height) {
        auto& rt = UiRect(
            world, name, card,
            {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, y}, .size = {560, height}});
        y -= height + 18;
        return rt;
    }
    void Caption(Transform& row, const char* text) {
        UiText(world, row, text, 30, TextAnchor::MiddleLeft, kCaption);
    }
};

// Returns the toggle with no listener attached; the caller adds its own.
engine::Toggle& Switch(World& world, Column& column, const char* name, const char* caption) {
    auto& row = column.Row(name, 60);
    column.Caption(row.transform(), caption);
    auto& box = UiRect(world, "Toggle", row.transform(),
                       {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {60, 60}});
    return box.gameObject().AddComponent<engine::Toggle>();
}

GameObject& PauseMenu(World& world, const Hud& hud, const Player& player, const MenuSetup& setup,
                      game::TimerAndPause& pause, GameObject& options, Menus& menus) {
    engine::Image& dim = UiPanel(world, kPauseMenuName, *hud.panels, {}, kDim);
    // The dim sheet covers the whole layer and is the parent of the card, so switching this one
    // object shows or hides the entire menu.
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    // With the three optional rows present there are ten, 770 units of height in all. With 30
    // above the first and nine gaps of 18 they reach 962 of the card's 1000, so another row needs
    // a taller card.
    engine::Image& card = UiPanel(world, "Card", dim.transform(), {.size = {620, 1000}}, kCard);
    Column column{world, card.transform()};

    auto& title = column.Row("Title", 80);
    UiText(world, title.transform(), "PAUSED", 60, TextAnchor::MiddleCenter, Color::White());
    engine::Ref<game::TimerAndPause> menu(&pause);
    UiButton(world, kResumeButtonName, column.Row("Resume", 100).transform(), {.size = {560, 100}},
             {0.25f, 0.75f, 0.35f, 1}, "RESUME", 44, [menu] {
                 if (auto* m = menu.get()) m->ClosePanelMenu();
             });

    auto& audio = options.AddComponent<game::MusicSound>();
    audio.music = setup.music;
    audio.sound = setup.sound;
    engine::Ref<game::MusicSound> switches(&audio);
    audio.toggleMusic = &Switch(world, column, "MusicRow", "Mute music");
    // On means muted, as the caption says, and the switch's value is passed on as it is. The same
    // holds for the sounds below.
    audio.toggleMusic->onValueChanged.push_back([switches](bool on) {
        if (auto* s = switches.get()) s->SetMusic(on);
    });
    audio.toggleSound = &Switch(world, column, "SoundRow", "Mute sounds");
    audio.toggleSound->onValueChanged.push_back([switches](bool on) {
        if (auto* s = switches.get()) s->SetSound(on);
    });

    // Only made for a level that has hints. The toggle goes out through menus.hints without a
    // listener, so whoever runs the hints has to attach one.
    if (setup.hints) menus.hints = &Switch(world, column, "HintsRow", "Show hints");

    auto& look = options.AddComponent<game::PlayerController>();
    auto& row = column.Row("SensitivityRow", 70);
    column.Caption(row.transform(), "Look speed");
    auto& slider = UiRect(world, "Slider", row.transform(),
                          {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {300, 44}})
                       .gameObject()
                       .AddComponent<engine::Slider>();
    // The lower limit stays above zero, so the slider cannot be dragged to a look speed of
    // nothing.
    slider.minValue = 0.05f;
    slider.maxValue = 1.0f;
    look.sensitivitySlider = &slider;
    engine::Ref<game::PlayerController> hook(&look);
    // Attached after the limits are set, so setting them does not reach SetSen.
    slider.onValueChanged.push_back([hook](float v) {
        if (auto* h = hook.get()) h->SetSen(v);
    });

    // The choice swaps the figure where it stands and goes back to the game to show it.
    auto& person = options.AddComponent<game::ChangePerson>();
    // The character must already be built: its object is used here without a check, and again
    // below for the animator.
    person.loadPers = player.object->GetComponent<game::LoadPers>();
    auto& levels = options.AddComponent<game::OptionManager>();
    engine::Ref<game::ChangePerson> chooser(&person);
    engine::Ref<game::OptionManager> loader(&levels);
    auto& pick = column.Row("CharacterRow", 90);
    column.Caption(pick.transform(), "Character");
    const struct {
        const char* label;
        float x;
        bool second;
    } choices[] = {{"Boy", -150, false}, {"Girl", 0, true}};
    // Both buttons are pinned by their right edge. "Girl" takes the last 140 units of the row and
    // "Boy", at -150, ends 10 units to the left of it. The callback copies the choice, because the
    // table is gone by the time of a tap.
    for (const auto& c : choices)
        UiButton(world, c.label, pick.transform(),
                 {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .offset = {c.x, 0}, .size = {140, 80}},
                 c.second ? Color{0.9f, 0.45f, 0.7f, 1} : Color{0.3f, 0.5f, 0.95f, 1}, c.label, 32,
                 [chooser, menu, second = c.second] {
                     auto* p = chooser.get();
                     if (!p) return;
                     second ? p->Person2() : p->Person1();
                     if (auto* m = menu.get()) m->ClosePanelMenu();
                 });

    // A negative scene number means no course and leaves the row out; 0 counts as a scene.
    if (setup.courseScene >= 0)
        UiButton(world, "CourseButton", column.Row("Course", 90).transform(), {.size = {560, 90}},
                 {0.95f, 0.6f, 0.2f, 1}, "OBSTACLE COURSE", 36,
                 [loader, level = setup.courseScene] {
                     if (auto* l = loader.get()) l->LevelChange(level);
                 });
    engine::Ref<game::TargetPointManager> base(setup.playerBase);
    UiButton(world, "ResetButton", column.Row("Reset", 80).transform(), {.size = {560, 80}},
             {0.7f, 0.2f, 0.2f, 1}, "RESET PROGRESS", 30, [base] {
                 if (auto* b = base.get()) b->DeleteSave();
             });
    // A phone leaves through its own home button; a desktop window needs a way out.
    engine::Display* display = world.FindService<engine::Display>();
    // The row needs all three: a platform whose window can quit, a display service and an open
    // window. The callback keeps the display as a plain pointer, unlike the handles above, so the
    // service has to outlive this button.
    if (engine::kWindowCanQuit && display && display->isOpen()) {
        UiButton(world, kQuitButtonName, column.Row("Quit", 80).transform(), {.size = {560, 80}},
                 {0.35f, 0.35f, 0.4f, 1}, "QUIT", 30, [display] { display->RequestQuit(); });
    }

    // Hands over the panel to show and the parts of the character that pausing works on.
    // BuildMenus connects the HUD's pause button only after this, so OpenPanel has them from the
    // first tap.
    pause.panelMenu = &dim.gameObject();
    pause.Player = player.controller;
    pause.isJump = player.inputs;
    pause.anim = player.object->GetComponent<engine::Animator>();
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// Made after the pause menu on the same layer, so it covers that menu when both are open. The
// retry button gets no handler here; it is handed to the connection watch along with the panel.
GameObject& NoInternet(World& world, const Hud& hud, game::PingInternet& watch) {
    engine::Image& dim = UiPanel(world, "NoInternet", *hud.panels, {}, {0, 0, 0, 0.75f});
    dim.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    engine::Image& card = UiPanel(world, "Card", dim.transform(), {.size = {620, 360}}, kCard);
    auto& text =
        UiRect(world, "Message", card.transform(),
               {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .offset = {0, -30}, .size = {560, 160}});
    UiText(world, text.transform(), "No internet connection.\nPlease check your network.", 34,
           TextAnchor::MiddleCenter, Color::White());
    watch.retryButton =
        &UiButton(world, "RetryButton", card.transform(),
                  {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .offset = {0, 30}, .size = {320, 100}},
                  {0.25f, 0.6f, 1, 1}, "RETRY", 40, nullptr);
    watch.panelStopInternet = &dim.gameObject();
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

}  // namespace

Menus BuildMenus(World& world, const Hud& hud, const Player& player, const MenuSetup& setup) {
    Menus m;
    GameObject& options = world.CreateObject("Options");
    m.pause = &options.AddComponent<game::TimerAndPause>();
    // Passes the result along as well, since PauseMenu fills in its hints toggle when there is
    // one.
    m.pauseMenu = &PauseMenu(world, hud, player, setup, *m.pause, options, m);
    // Found only now because PauseMenu is what adds this component; looked up any earlier, it
    // would not be there.
    m.person = options.GetComponent<game::ChangePerson>();
    engine::Ref<game::TimerAndPause> pause(m.pause);
    if (hud.pause)
        hud.pause->onClick.push_back([pause] {
            if (auto* p = pause.get()) p->OpenPanel();
        });
    m.connectivity = &options.AddComponent<game::PingInternet>();
    // The connection watch gets the same pause component as the menu, so both work on one pause
    // state.
    m.connectivity->TimerAndPause = m.pause;
    m.noInternet = &NoInternet(world, hud, *m.connectivity);
    return m;
}

}  // namespace content
