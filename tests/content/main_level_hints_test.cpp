// The main level's first-run hints follow a new player's first steps: buying, the walk home,
// collecting, then the countdowns; the pause menu's switch brings them back.
#include <gtest/gtest.h>

#include "content/kit/first_run_hints.hpp"
#include "content/kit/hud.hpp"
#include "content/main_level/level_main.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/camera/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"
#include "level_fixture.hpp"
#include "player_base.hpp"
#include "player/third_person_controller.hpp"
#include "road/moving_object.hpp"

namespace {

using engine::Vec3;
using game::FirstRunHints;
using game::MovingObject;

std::string Shown(FirstRunHints& hints) {
    return hints.current() < 0 ? "" : hints.text->text;
}

TEST(MainLevelHints, FollowTheFirstStepsAndComeBackWithTheSwitch) {
    level::Game g(content::kMainScene);
    g.Seconds(0.5);
    auto& hints = *g.Named("Hints").GetComponent<FirstRunHints>();
    EXPECT_NE(Shown(hints).find("tap BUY"), std::string::npos) << Shown(hints);

    // A meme bought through its button: the buying hint goes by itself, the walk home follows.
    auto& player = g.Only<game::ThirdPersonController>();
    MovingObject* tung = level::StillRoadMeme(g, "Tung");
    ASSERT_NE(tung, nullptr);
    MovingObject& meme = *tung;
    g.Frames(5);
    ASSERT_TRUE(player.objButtonBuyMeme->activeSelf());
    auto* camera = engine::Camera::Main(g.world);
    Vec3 s = camera->WorldToScreenPoint(player.objButtonBuyMeme->transform().position());
    auto& input = g.world.Service<engine::Input>();
    input.SetTouch(0, {s.x, s.y});
    g.Frames(5);
    input.EndTouch(0);
    g.Frames(1);
    ASSERT_EQ(meme.tag(), MovingObject::kTagTransit);
    EXPECT_TRUE(hints.Seen(0));
    g.Seconds(FirstRunHints::kGapSeconds + 0.2);
    EXPECT_NE(Shown(hints).find("walks home"), std::string::npos) << Shown(hints);

    meme.moveSpeed = 5;
    g.Seconds(15);
    ASSERT_EQ(meme.tag(), MovingObject::kTagSeated);
    EXPECT_NE(Shown(hints).find("counter"), std::string::npos) << Shown(hints);
    // Read and closed with a tap; later the countdowns are explained.
    g.Touch(content::kJumpButtonName);
    g.Seconds(30);
    EXPECT_NE(Shown(hints).find("timers"), std::string::npos) << Shown(hints);

    // The switch in the pause menu: off hides them all, on brings the first back.
    g.Named("PauseButton").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    auto* toggle = g.Named("HintsRow").GetComponentInChildren<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);
    EXPECT_TRUE(hints.AllSeen());
    EXPECT_EQ(hints.current(), -1);
    toggle->SetIsOn(true);
    EXPECT_FALSE(hints.Seen(0));
    EXPECT_FALSE(hints.Seen(3));
}

TEST(MainLevelHints, TheBuyingHintPointsAtTheNearestRoadMemeAndAtTheNextOneWhenItGoes) {
    level::Game g(content::kMainScene);
    g.Seconds(0.5);
    auto& hints = *g.Named("Hints").GetComponent<FirstRunHints>();
    ASSERT_EQ(hints.current(), 0);
    for (MovingObject* m : g.world.FindObjectsOfType<MovingObject>())
        if (m->tag() == MovingObject::kTagRoad) g.world.Destroy(m->gameObject());
    MovingObject* nearer = level::StillRoadMeme(g, "Tung");
    MovingObject* farther = level::StillRoadMeme(g, "Tung");
    ASSERT_TRUE(nearer && farther);
    farther->transform().SetPosition({0, 0, 34});
    g.Frames(1);
    const auto& point = hints.hints[0].worldPoint;
    auto at = point();
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(Vec3::Distance(*at, nearer->transform().position() + Vec3{0, 1, 0}), 0.01f);

    g.world.Destroy(nearer->gameObject());
    g.Frames(1);
    at = point();
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(Vec3::Distance(*at, farther->transform().position() + Vec3{0, 1, 0}), 0.01f);
    // Bought, it is no road meme any more.
    farther->MoveTarget(&g.Only<game::ThirdPersonController>().transform(), 1);
    g.Frames(1);
    at = point();
    EXPECT_TRUE(!at || Vec3::Distance(*at, farther->transform().position() + Vec3{0, 1, 0}) > 0.01f);
}

}  // namespace
