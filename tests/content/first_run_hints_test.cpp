// First-run hints: one at a time, each once across runs, back after the switch; they wait
// while a panel is open, and a tap that closes one still reaches the button under it.
#include "content/kit/first_run_hints.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content/kit/ui_kit.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A screen with one button, the hints' box lying over it, and a panel layer.
struct Screen {
    engine::World& world;
    FirstRunHints* hints = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* panel = nullptr;
    int clicks = 0;

    explicit Screen(engine::World& w) : world(w) {
        engine::Canvas& canvas = content::ScreenCanvas(world, "HUD", 10);
        // Where a hint without a target stands, below the middle.
        button = &content::UiButton(world, "Under", canvas.transform(),
                                    {.anchor = {0.5f, 0.3f}, .size = {300, 200}},
                                    engine::Color::White(), "", 20, [this] { ++clicks; });
        auto& panels = content::UiStretch(world, "Panels", canvas.transform(), {0, 0}, {1, 1});
        panel = &content::UiPanel(world, "Shop", panels.transform(), {}, engine::Color::White())
                     .gameObject();
        panel->SetActive(false);
        auto& layer = content::UiStretch(world, "Hints", canvas.transform(), {0, 0}, {1, 1});
        hints = &layer.gameObject().AddComponent<FirstRunHints>();
        engine::Image& box = content::UiPanel(world, "Box", layer.transform(), {.size = {400, 300}},
                                              engine::Color::Black());
        box.raycastTarget = false;
        hints->box = box.gameObject().GetComponent<engine::RectTransform>();
        hints->text = &content::UiText(world, box.transform(), "", 20,
                                       engine::TextAnchor::MiddleCenter, engine::Color::White());
        hints->blockers = &panels.transform();
        // No target: the box is placed over the button.
        hints->hints = {{.text = "first"}, {.text = "second"}};
    }

    void Seconds(double s) { world.Run(s, kFrame); }
    void Tap() {
        auto& input = world.Service<engine::Input>();
        engine::Vec2 at = button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center();
        input.SetTouch(0, at);
        world.Step(kFrame);
        world.Step(kFrame);
        input.EndTouch(0);
        world.Step(kFrame);
    }
    std::string Shown() const {
        return hints->current() < 0 ? "" : hints->text->text;
    }
};

TEST(FirstRunHints, EachIsShownOnceAcrossRunsAndTheSwitchBringsThemBack) {
    TempWorld tw;
    {
        Screen s(tw.world);
        s.Seconds(0.1);
        EXPECT_EQ(s.Shown(), "first");
        EXPECT_TRUE(s.hints->box->gameObject().activeSelf());
        // The tap below lands on the hint's box, over the button.
        engine::Rect under = s.button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(s.hints->box->screenRect().Contains(under.center()));
        // A tap before it can be read leaves it up; the button still gets the tap.
        s.Tap();
        EXPECT_EQ(s.Shown(), "first");
        EXPECT_EQ(s.clicks, 1);
        s.Seconds(FirstRunHints::kReadSeconds);
        s.Tap();
        EXPECT_EQ(s.Shown(), "");
        EXPECT_EQ(s.clicks, 2);
        EXPECT_FALSE(s.hints->box->gameObject().activeSelf());
        // The next one comes after a short gap.
        s.Seconds(FirstRunHints::kGapSeconds * 0.5);
        EXPECT_EQ(s.Shown(), "");
        s.Seconds(FirstRunHints::kGapSeconds);
        EXPECT_EQ(s.Shown(), "second");
        s.Seconds(FirstRunHints::kReadSeconds);
        s.Tap();
        s.Seconds(5);
        EXPECT_EQ(s.Shown(), "");
        EXPECT_TRUE(s.hints->AllSeen());
    }

    // The next run, on the same preferences.
    engine::WorldSettings settings;
    settings.dataDir = tw.dir;
    engine::World again(settings);
    Screen s(again);
    s.Seconds(3);
    EXPECT_EQ(s.Shown(), "");
    s.hints->SetHintsOn(true);
    s.Seconds(FirstRunHints::kGapSeconds + 0.1);
    EXPECT_EQ(s.Shown(), "first");
    // Off again: the one on screen goes and none comes.
    s.hints->SetHintsOn(false);
    s.Seconds(3);
    EXPECT_EQ(s.Shown(), "");
}

TEST(FirstRunHints, WaitHiddenWhileAPanelIsOpenOrTheGameIsPaused) {
    TempWorld tw;
    Screen s(tw.world);
    s.panel->SetActive(true);
    s.Seconds(2);
    EXPECT_EQ(s.Shown(), "");
    s.panel->SetActive(false);
    s.Seconds(0.1);
    ASSERT_EQ(s.Shown(), "first");

    // Paused: hidden, and a tap meanwhile does not count as read.
    tw.world.time().timeScale = 0;
    s.Seconds(2);
    EXPECT_FALSE(s.hints->box->gameObject().activeSelf());
    s.Tap();
    tw.world.time().timeScale = 1;
    s.Seconds(0.1);
    EXPECT_TRUE(s.hints->box->gameObject().activeSelf());
    EXPECT_EQ(s.Shown(), "first");
    EXPECT_FALSE(s.hints->Seen(0));
}

TEST(FirstRunHints, OneWhosePurposeIsMetGoesWithoutATapAndOthersWaitForTheirMoment) {
    TempWorld tw;
    Screen s(tw.world);
    bool bought = false, seated = false;
    s.hints->hints = {{.text = "buy", .done = [&] { return bought; }},
                      {.text = "walk home", .ready = [&] { return bought; },
                       .done = [&] { return seated; }}};
    s.Seconds(0.1);
    ASSERT_EQ(s.Shown(), "buy");
    bought = true;
    s.Seconds(0.1);
    EXPECT_EQ(s.Shown(), "");
    EXPECT_TRUE(s.hints->Seen(0));
    // Met before it could come: it does not come, and is not marked seen either.
    seated = true;
    s.Seconds(3);
    EXPECT_EQ(s.Shown(), "");
    EXPECT_FALSE(s.hints->Seen(1));
    seated = false;
    s.Seconds(0.1);
    EXPECT_EQ(s.Shown(), "walk home");
}

}  // namespace
}  // namespace game
