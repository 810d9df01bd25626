// The main level as the game builds it: it plays a minute on its own without a complaint in the
// log, memes walk the road, rivals stock their houses, a fresh start shows the starting balance,
// and the player's controls reach the character, the base and the wallet.
#include <gtest/gtest.h>

#include <memory>

#include "content/course/level_course.hpp"
#include "content/kit/hud.hpp"
#include "content/kit/menus.hpp"
#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/camera/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "level_fixture.hpp"
#include "player_base.hpp"
#include "monetisation/timer_and_pause.hpp"
#include "player/character_inputs.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "road/collect_money.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"

using engine::Vec3;
using game::MovingObject;
using game::TargetPointManager;

namespace {

TargetPointManager& Base(level::Game& g, int person) {
    for (TargetPointManager* base : g.world.FindObjectsOfType<TargetPointManager>())
        if (base->numHousePerson == person) return *base;
    ADD_FAILURE() << "no house of person " << person;
    return *g.world.FindObjectOfType<TargetPointManager>();
}

std::vector<MovingObject*> RoadMemes(level::Game& g) {
    std::vector<MovingObject*> out;
    for (MovingObject* m : g.world.FindObjectsOfType<MovingObject>())
        if (m->tag() == MovingObject::kTagRoad) out.push_back(m);
    return out;
}

}  // namespace

TEST(MainLevel, AFreshStartShowsTheStartingBalanceAndAnEmptyBase) {
    level::Game g(content::kMainScene);
    g.Frames(1);
    EXPECT_EQ(g.Only<game::ManagerUI>().textMoney->text, "$100.0");
    TargetPointManager& home = Base(g, 1);
    EXPECT_EQ(home.activeCount(), 5);
    EXPECT_TRUE(home.objectsMeme.empty());
    EXPECT_TRUE(home.triggerVideo->activeSelf());
    // The character stands at home, in its own house.
    auto& player = g.Only<game::ThirdPersonController>();
    EXPECT_LT(Vec3::Distance(player.transform().position(), home.transform().position()), 8.0f);
}

// One minute on a fixed seed, shared by the tests of the suite.
struct MainLevelMinute : ::testing::Test {
    static inline std::unique_ptr<level::Game> game;
    static inline std::vector<Vec3> botsAtStart;

    static void SetUpTestSuite() {
        game = std::make_unique<level::Game>(content::kMainScene);
        game->Frames(2);
        for (game::BotMoveAI* bot : game->world.FindObjectsOfType<game::BotMoveAI>())
            botsAtStart.push_back(bot->transform().position());
        game->Seconds(60);
    }
    static void TearDownTestSuite() { game.reset(); }
};

TEST_F(MainLevelMinute, NothingComplains) {
    EXPECT_EQ(game->Problems(), "");
}

TEST_F(MainLevelMinute, MemesWalkTheRoadFromThePortal) {
    auto memes = RoadMemes(*game);
    // One every 3 s, 3 m/s along a road of about 90 m; bots claim a few.
    EXPECT_GE(memes.size(), 5u);
    std::vector<std::pair<engine::Ref<MovingObject>, float>> before;
    for (MovingObject* m : memes) before.emplace_back(m, m->transform().position().z);
    game->Seconds(1);
    for (auto& [meme, z] : before) {
        if (!meme || meme->tag() != MovingObject::kTagRoad) continue;
        EXPECT_NEAR(meme->transform().position().z - z, meme->moveSpeed, 0.1f) << meme->nameMeme;
        EXPECT_NEAR(meme->transform().position().x, 0, 1e-3f);
    }
}

TEST_F(MainLevelMinute, RivalsStockTheirHousesAndRoam) {
    for (int person = 2; person <= 5; ++person) {
        TargetPointManager& base = Base(*game, person);
        // Two to twelve stockings onto five slots, and perhaps a theft or two since.
        EXPECT_GE(base.objectsMeme.size(), 2u) << person;
    }
    auto bots = game->world.FindObjectsOfType<game::BotMoveAI>();
    ASSERT_EQ(bots.size(), botsAtStart.size());
    ASSERT_EQ(bots.size(), 4u);
    int moved = 0;
    for (size_t i = 0; i < bots.size(); ++i)
        if (Vec3::Distance(bots[i]->transform().position(), botsAtStart[i]) > 3) ++moved;
    EXPECT_GE(moved, 3);
}

TEST_F(MainLevelMinute, TheCountdownsShowTheRareTiersAndTheFestival) {
    auto& spawner = game->Only<game::RandomSpawner>();
    EXPECT_EQ(spawner.type5TimerText->text.substr(0, 3), "03:");
    EXPECT_EQ(spawner.type6TimerText->text.substr(0, 3), "08:");
    // A minute or so in (the suite's tests share one run, in any order): 39:00 to 38:59 left.
    EXPECT_NEAR(spawner.festivalTimer, 2400 - 60, 1.5f);
    EXPECT_EQ(spawner.festivalTimerText->text.substr(0, 12), "Starts in: 3");
}

TEST(MainLevel, ABoughtMemeWalksHomeSitsDownAndItsIncomeReachesTheWallet) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    auto& player = g.Only<game::ThirdPersonController>();
    TargetPointManager& home = Base(g, 1);
    auto& wallet = g.Only<game::ManagerUI>();
    // The cheapest meme, put on the road just ahead of the character standing by it.
    MovingObject* tung = level::StillRoadMeme(g, "Tung");
    ASSERT_NE(tung, nullptr);
    MovingObject& meme = *tung;
    g.Frames(5);
    ASSERT_EQ(player.objMeme.get(), &meme);
    ASSERT_TRUE(player.objButtonBuyMeme->activeSelf());

    // A tap on the Buy button through the camera.
    auto* camera = engine::Camera::Main(g.world);
    Vec3 s = camera->WorldToScreenPoint(player.objButtonBuyMeme->transform().position());
    auto& input = g.world.Service<engine::Input>();
    input.SetTouch(0, {s.x, s.y});
    g.Frames(1);
    input.EndTouch(0);
    g.Frames(1);
    EXPECT_EQ(meme.tag(), MovingObject::kTagTransit);
    EXPECT_EQ(wallet.textMoney->text, "$75.0");

    // Walks home at its own speed and sits on the first slot.
    meme.moveSpeed = 5;
    g.Seconds(15);
    ASSERT_EQ(meme.tag(), MovingObject::kTagSeated);
    EXPECT_EQ(meme.pointHouse.get(), home.activePoints[0].get());
    // Its income so far, collected by walking over it.
    player.transform().SetPosition(meme.transform().position());
    float earned = meme.collectMoney->currentCollectMoney;
    EXPECT_GT(earned, 0.0f);
    g.Frames(3);
    EXPECT_EQ(wallet.currentMoney, 75.0 + earned);
    EXPECT_EQ(meme.collectMoney->currentCollectMoney, 0.0f);
}

TEST(MainLevel, TheJoystickWalksTheCharacterAndThePauseMenuFreezesTheGameAndLeadsOn) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    auto& player = g.Only<game::ThirdPersonController>();
    Vec3 start = player.transform().position();
    g.Touch(content::kJoystickName, {120, 0}, 30);
    EXPECT_GT(Vec3::Distance(player.transform().position(), start), 2.0f);
    EXPECT_EQ(player.gameObject().GetComponent<game::CharacterInputs>()->move, (engine::Vec2{}));

    auto& pause = g.Only<game::TimerAndPause>();
    g.Named("PauseButton").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    EXPECT_EQ(g.world.time().timeScale, 0.0f);
    EXPECT_TRUE(pause.panelMenu->activeSelf());
    g.Named(content::kResumeButtonName).GetComponent<engine::Button>()->Click();
    g.Frames(1);
    EXPECT_EQ(g.world.time().timeScale, 1.0f);
    EXPECT_FALSE(pause.panelMenu->activeSelf());

    // The menu also leads to the obstacle course.
    g.Named("PauseButton").GetComponent<engine::Button>()->Click();
    g.Frames(1);
    g.Named("CourseButton").GetComponent<engine::Button>()->Click();
    g.Frames(2);
    EXPECT_EQ(g.world.activeScene(), content::kCourseScene1);
    EXPECT_EQ(g.world.time().timeScale, 1.0f);
}
