// Taps on a meme's Buy button in the main level, through the input service as a finger gives
// them, at the three screen sizes the game is played at, with each screen element that may lie
// over the button: look areas and the joystick let the button have the press, a real screen
// button keeps it, and a drag that starts on the button still turns the camera.
#include <gtest/gtest.h>

#include <string>

#include "content/kit/hud.hpp"
#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/screen.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "level_fixture.hpp"
#include "player/third_person_controller.hpp"
#include "road/moving_object.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::MovingObject;

struct Level {
    level::Game g{content::kMainScene};
    game::ThirdPersonController& player = g.Only<game::ThirdPersonController>();
    game::ManagerUI& wallet = g.Only<game::ManagerUI>();
    MovingObject* meme = nullptr;

    Level(Vec2 screen) {
        g.world.Service<engine::Screen>().Set(static_cast<int>(screen.x), static_cast<int>(screen.y));
        g.Frames(2);
        // The cheapest meme, standing still on the road beside the character.
        const engine::Template* tung = nullptr;
        for (const auto* base : g.world.FindObjectsOfType<game::TargetPointManager>())
            for (const engine::Template& t : base->memeTemplates)
                if (t.name() == "Tung") tung = &t;
        meme = g.world.Instantiate(*tung, {0, 0, 30}, engine::Quat::Identity()).GetComponent<MovingObject>();
        meme->moveSpeed = 0;
        player.transform().SetPosition({-1.5f, 0, 30});
        g.Frames(6);
    }
    Vec2 BuyOnScreen() {
        Vec3 s = engine::Camera::Main(g.world)->WorldToScreenPoint(player.objButtonBuyMeme->transform().position());
        return {s.x, s.y};
    }
    // Lays a screen element over the whole screen, so it covers the button wherever it is.
    void Cover(const std::string& element) {
        auto* rt = g.Named(element).GetComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->anchoredPosition = {};
        rt->sizeDelta = {};
    }
    // A finger on `at`, moved by `drag` over a few frames, held about 0.1 s in all, then lifted.
    void Press(Vec2 at, Vec2 drag = {}) {
        auto& input = g.world.Service<engine::Input>();
        input.SetTouch(0, at);
        g.Frames(1);
        for (int i = 1; i <= 5; ++i) {
            input.SetTouch(0, at + drag * (static_cast<float>(i) / 5));
            g.Frames(1);
        }
        input.EndTouch(0);
        g.Frames(1);
    }
    bool Bought() const { return meme->tag() == MovingObject::kTagTransit; }
};

const Vec2 kSizes[] = {{1280, 720}, {720, 1280}, {2400, 1080}};

TEST(WorldButtonTaps, ABuyButtonUnderALookAreaOrTheJoystickIsBoughtButUnderAScreenButtonItIsNot) {
    struct Case {
        const char* over;
        bool bought;
    };
    const Case cases[] = {{"", true},
                          {content::kLookPanelName, true},
                          {"LookPanelTop", true},
                          {content::kJoystickName, true},
                          {content::kJumpButtonName, false}};
    for (Vec2 size : kSizes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " under " << c.over);
            Level l(size);
            ASSERT_TRUE(l.player.objButtonBuyMeme->activeSelf());
            if (*c.over) l.Cover(c.over);
            l.Press(l.BuyOnScreen());
            EXPECT_EQ(l.Bought(), c.bought);
            EXPECT_EQ(l.wallet.currentMoney, c.bought ? 75.0 : 100.0);
        }
    }
}

TEST(WorldButtonTaps, ADragThatStartsOnTheButtonUnderTheLookAreaTurnsTheCameraAndBuysNothing) {
    Level l({1280, 720});
    l.Cover(content::kLookPanelName);
    auto& rig = l.g.Only<engine::OrbitRig>();
    float yaw = rig.horizontalAxis.value;
    l.Press(l.BuyOnScreen(), {200, 0});
    EXPECT_FALSE(l.Bought());
    EXPECT_NE(rig.horizontalAxis.value, yaw);
}

}  // namespace

namespace {

TEST(LockedShopPlaces, ATapOnALockedPlaceSaysWhatOpensIt) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    g.Named("SHOP").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    auto& wallet = g.Only<game::ManagerUI>();
    ASSERT_GE(wallet.panelBlockSlot.size(), 3u);
    auto* cover = wallet.panelBlockSlot[2]->GetComponent<engine::RectTransform>();
    auto& input = g.world.Service<engine::Input>();
    input.SetTouch(0, cover->screenRect().center());
    g.Frames(6);
    input.EndTouch(0);
    g.Frames(1);
    engine::GameObject& message = g.Named("RefusalMessage");
    EXPECT_TRUE(message.activeSelf());
    EXPECT_EQ(message.GetComponentInChildren<engine::Text>()->text, "Opens at rebirth 2");
}

}  // namespace
