// The real window loop: SDL mouse events pushed into the window's queue reach the UI through
// the input service and the event system, so a click runs a button's listener and a drag moves
// a slider. Needs a display (CI runs it under Xvfb); skipped without one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/demo_panel.hpp"
#include "content/demo_scene.hpp"
#include "engine/render/display.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "support/temp_world.hpp"

using namespace engine;

namespace {

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        DisplaySettings settings;
        settings.width = 960;
        settings.height = 540;
        if (!world.Service<Display>().Open(settings)) {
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
        return {static_cast<int>(r.x + r.width * u), static_cast<int>(h - (r.y + r.height * v))};
    }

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
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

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
        Mouse(SDL_MOUSEMOTION, {from.x + (to.x - from.x) * i / 4, from.y});
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, to);
    Frames(1);
    EXPECT_NEAR(slider->normalizedValue(), 0.9f, 0.02f);
    EXPECT_NE(slider->value(), before);
}
