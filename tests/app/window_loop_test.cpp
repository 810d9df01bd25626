// The real window loop: SDL mouse events pushed into the window's queue reach the UI through
// the input service and the event system, so a click runs a button's listener and a drag moves
// a slider. Needs a display (CI runs it under Xvfb); skipped without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/camera/screen.hpp"
#include "engine/platform/ads_sdk.hpp"
#include "engine/render/ads_overlay.hpp"
#include "engine/render/display.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "examples/demo_panel.hpp"
#include "examples/demo_scene.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

// Opens a real 960 by 540 window, loads the demo scene and plays the user by pushing SDL events
// into the queue. Pushing an event changes nothing by itself; the world must step before a check
// can see its effect, so the tests alternate between Mouse or Key and Frames. At turns an
// element's name into the window point to aim at. The scenarios cover a button, a slider, a
// full-screen ad and the screenshot key.
class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        DisplaySettings settings;
        settings.width = 960;
        settings.height = 540;
        if (!world.Service<Display>().Open(settings)) {
            // FAIL and GTEST_SKIP both return from SetUp, so the scene is not loaded and the test
            // body does not run. The environment variable turns a missing display from a skip into
            // a failure.
            if (std::getenv("MEMEROAD_REQUIRE_DISPLAY")) FAIL() << "no window could be opened";
            GTEST_SKIP() << "no display to open a window on";
        }
        content::RegisterDemoScenes(world);
        world.LoadScene(content::kDemoScene);
        Frames(2);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }

    // A point of an element, as a fraction of its rectangle, in SDL's window coordinates
    // (origin top left; the window is not scaled here).
    SDL_Point At(const char* name, float u, float v) {
        GameObject* go = world.Find(name);
        EXPECT_NE(go, nullptr) << name;
        Rect r = go->GetComponent<RectTransform>()->screenRect();
        float h = static_cast<float>(world.Service<Screen>().height);
        // The element's rectangle counts y upwards while SDL counts it downwards, hence the
        // subtraction from the screen height. With height 540, a rectangle at y 100 that is 40
        // high and v 0.5, the result is 540 - 120 = 420.
        return {static_cast<int>(r.x + r.width * u), static_cast<int>(h - (r.y + r.height * v))};
    }

    static void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // The press and the release fall in different frames, so the UI sees the button held for one
    // step before it goes up.
    void Click(SDL_Point p) {
        Mouse(SDL_MOUSEMOTION, p);
        Mouse(SDL_MOUSEBUTTONDOWN, p);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, p);
        Frames(2);
    }

    // SDL_Event is a union, so only the member that matches the type may be filled: motion for a
    // move, button for a press or release.
    static void Mouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = p.x;
            e.motion.y = p.y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it and
        // a negative value is an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Must stay above the reference below, which is bound to its world during construction.
    TempWorld tw;
    World& world = tw.world;
};

}  // namespace

TEST_F(WindowLoopTest, AClickRunsTheButtonListener) {
    auto* panel = world.FindObjectOfType<content::DemoPanel>();
    ASSERT_NE(panel, nullptr);
    SDL_Point p = At(content::kDemoButtonName, 0.5f, 0.5f);
    Mouse(SDL_MOUSEMOTION, p);
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Frames(1);
    EXPECT_EQ(panel->clicks, 0) << "a click lands on release";
    Mouse(SDL_MOUSEBUTTONUP, p);
    Frames(2);
    EXPECT_EQ(panel->clicks, 1);
}

TEST_F(WindowLoopTest, ADragMovesTheSlider) {
    auto* slider = world.Find(content::kDemoSliderName)->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    float before = slider->value();
    SDL_Point from = At(content::kDemoSliderName, 0.1f, 0.5f);
    SDL_Point to = At(content::kDemoSliderName, 0.9f, 0.5f);
    Mouse(SDL_MOUSEMOTION, from);
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    Frames(1);
    EXPECT_NEAR(slider->normalizedValue(), 0.1f, 0.02f) << "the press sets the value under it";
    for (int i = 1; i <= 4; ++i) {
        // Multiplying before dividing keeps the integer steps exact at the end: a distance of 100
        // gives 25, 50, 75 and 100, so the last move lands on the target.
        Mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * i / 4, from.y});
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frames(1);
    EXPECT_NEAR(slider->normalizedValue(), 0.9f, 0.02f);
    EXPECT_NE(slider->value(), before);
}

TEST_F(WindowLoopTest, AFullScreenAdTakesTapsUntilItsCloseControlIsPressed) {
    auto& ads = world.Service<AdsSdk>();
    // Both delays are zeroed before Initialize so that the ad is loaded within the three frames
    // that follow.
    ads.settings.initDelay = 0;
    ads.settings.loadDelay = 0;
    ads.Initialize("test-key", AdKind::Interstitial);
    Frames(3);
    ASSERT_TRUE(ads.IsLoaded(AdKind::Interstitial));
    int closed = 0;
    ads.interstitialClosed.Subscribe([&] { ++closed; });
    ASSERT_TRUE(ads.ShowInterstitial());
    Frames(2);

    auto* panel = world.FindObjectOfType<content::DemoPanel>();
    Click(At(content::kDemoButtonName, 0.5f, 0.5f));
    EXPECT_EQ(panel->clicks, 0) << "the ad covers the button";
    EXPECT_TRUE(ads.interstitialShowing());

    Vec2 min, max;
    AdsOverlay::CloseBox(world.Service<Screen>().size(), min, max);
    // The middle of the close box is clicked as it comes, without the vertical flip that At
    // applies to element rectangles.
    Click({static_cast<int>((min.x + max.x) / 2), static_cast<int>((min.y + max.y) / 2)});
    EXPECT_FALSE(ads.interstitialShowing());
    EXPECT_EQ(closed, 1);

    Click(At(content::kDemoButtonName, 0.5f, 0.5f));
    EXPECT_EQ(panel->clicks, 1) << "taps reach the game again";
}

TEST_F(WindowLoopTest, F12WritesAScreenshotWithTheOverlayShown) {
    world.Service<Display>().SetOverlayVisible(true);
    Key(SDL_KEYDOWN, SDL_SCANCODE_F12);
    Key(SDL_KEYUP, SDL_SCANCODE_F12);
    Frames(2);
    const std::string& path = world.Service<Display>().lastScreenshot();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(tw.dir));
    // The size floor rules out a file that was created but left empty or nearly so.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}
