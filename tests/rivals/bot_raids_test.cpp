// What makes a rival a threat, on a baked floor through the real mesh and physics: raids aim
// at open houses only, a shut door protects the memes behind it even from a bot already in
// reach, and a knockback against a wall leaves the bot in the room.
#include <gtest/gtest.h>

#include <cmath>

#include "bot_scene.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using bots::Bot;
using bots::kFrame;
using engine::Vec3;

class BotRaids : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(bots::BuildLevel(world));
        playerHouse = bots::BuildHouse(world, 1, {-30, 0, -30});
        botHouse = bots::BuildHouse(world, 2, {30, 0, -30});
        door = &world.CreateObject("PlayerButton").AddComponent<ButtonHouse>();
        door->numPerson = 1;
        world.Step(kFrame);
        ASSERT_TRUE(door->isDoorOpen);
    }
    // A bot that raids the player on every choice it makes.
    Bot Raider(Vec3 at) {
        Bot bot = bots::BuildBot(world, {.at = at,
                                         .waypoints = {{20, 0, 20}},
                                         .house = &botHouse->transform()});
        bot->houses = {{playerHouse.manager, *door}, {botHouse.manager, {}}};
        bot->raid.raidChance = bot->raid.raidChanceMax = 1;
        bot->raid.playerShare = bot->raid.playerShareMax = 1;
        return bot;
    }

    TempWorld tw;
    engine::World& world = tw.world;
    engine::Template tung = support::MemeTemplateOf({});
    support::Base playerHouse, botHouse;
    ButtonHouse* door = nullptr;
};

TEST_F(BotRaids, ARaidHeadsForASeatedMemeOfAnOpenHouseAndNeverOfALockedOne) {
    MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        if (locked) door->CloseDoor();
        Bot bot = Raider({0, 0, 0});
        world.Step(kFrame);
        if (locked) {
            EXPECT_LE(Vec3::Distance(bot.agent->destination(), {20, 0, 20}), 14.0f + 1e-4f);
        } else {
            EXPECT_EQ(bot.agent->destination(), meme.transform().position());
            // The pauses of the spot it left do not send it elsewhere.
            world.Run(2.5);
            EXPECT_EQ(bot.agent->destination(), meme.transform().position());
        }
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

TEST_F(BotRaids, TheRicherThePlayerTheMoreOftenTheRaidIsOnHim) {
    MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);
    constexpr int kBots = 120;
    int raids[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const int stage = i == 0 ? 0 : 6;
        playerHouse->rebirthStages = stage;
        const RaidTuning tuning = DefaultRaidTuning();
        for (int n = 0; n < kBots; ++n) {
            Bot bot = bots::BuildBot(world, {.at = {0, 0, 0},
                                             .waypoints = {{20, 0, 20}},
                                             .house = &botHouse->transform()});
            bot->houses = {{playerHouse.manager, *door}, {botHouse.manager, {}}};
            world.Step(kFrame);
            if (bot.agent->destination() == meme.transform().position()) ++raids[i];
            world.Destroy(bot->gameObject());
        }
        world.Step(kFrame);
        // Within three standard deviations of the tuned share of first choices.
        const double p = tuning.RaidChance(stage) * tuning.PlayerShare(stage);
        const double sigma = std::sqrt(kBots * p * (1 - p));
        SCOPED_TRACE(stage);
        EXPECT_NEAR(raids[i], kBots * p, 3 * sigma);
    }
    EXPECT_GT(raids[1], raids[0]);
}

TEST_F(BotRaids, ABotInReachOfAMemeBehindAShutDoorLeavesItUntilTheDoorOpens) {
    MovingObject& meme = bots::SeatedMeme(world, tung, playerHouse);
    door->CloseDoor();
    Bot bot = Raider(meme.transform().position() + Vec3{0, 0, 3});
    world.Run(0.5);
    bots::Place(bot, meme.transform().position());
    world.Run(0.5);
    EXPECT_FALSE(bot->isSteal);
    EXPECT_EQ(meme.tag(), MovingObject::kTagSeated);
    door->OpenDoor();
    // Out of its trigger and in again.
    bots::Place(bot, meme.transform().position() + Vec3{0, 0, 4});
    world.Run(0.3);
    bots::Place(bot, meme.transform().position());
    world.Run(0.3);
    EXPECT_TRUE(bot->isSteal);
}

TEST_F(BotRaids, AHitTowardAWallLeavesTheBotInsideTheRoom) {
    // A room of four walls around (0, 0, 30), 10 wide inside.
    for (auto [at, size] : {std::pair{Vec3{5.2f, 0.75f, 30}, Vec3{0.4f, 1.5f, 10.8f}},
                            std::pair{Vec3{-5.2f, 0.75f, 30}, Vec3{0.4f, 1.5f, 10.8f}},
                            std::pair{Vec3{0, 0.75f, 35.2f}, Vec3{10.8f, 1.5f, 0.4f}},
                            std::pair{Vec3{0, 0.75f, 24.8f}, Vec3{10.8f, 1.5f, 0.4f}}}) {
        engine::GameObject& wall = world.CreateObject("Wall");
        wall.transform().SetPosition(at);
        wall.AddComponent<engine::BoxCollider>().size = size;
        wall.AddComponent<engine::NavMeshSource>(engine::NavMeshSource::Kind::Obstacle);
    }
    ASSERT_TRUE(world.Service<engine::NavMesh>().Bake());
    struct Case {
        const char* name;
        Vec3 from;      // where the weapon strikes from, relative to the bot
        float force;
    };
    // A push of force x 1.5: far past the wall a metre or two away.
    const Case cases[] = {{"straight at it", {-1, 0, 0}, 9},
                          {"at a slant", {-1, 0, -1}, 12},
                          {"into a corner", {-1, 0, -1}, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = bots::BuildBot(world, {.at = {3.5f, 0, 30}, .house = &botHouse->transform()});
        if (std::string(c.name) == "into a corner") bots::Place(bot, {3.5f, 0, 33.5f});
        world.Run(1.0);
        engine::GameObject& bat = world.CreateObject("Bat");
        bat.transform().SetPosition(bot.position() + c.from);
        bat.AddComponent<engine::BoxCollider>().isTrigger = true;
        bat.AddComponent<BitaScoreStrong>().scoreStrong = c.force;
        ASSERT_TRUE(bots::StepUntil(world, [&] { return bot->isKnockbackActive; }, 0.2));
        world.Destroy(bat);
        bots::StepUntil(world, [&] { return !bot->isKnockbackActive; }, 7.0);
        world.Run(0.5);
        const Vec3 p = bot.position();
        EXPECT_LT(std::abs(p.x), 5.0f);
        EXPECT_LT(std::abs(p.z - 30), 5.0f);
        EXPECT_TRUE(bot.agent->isOnNavMesh());
        world.Destroy(bot->gameObject());
        world.Step(kFrame);
    }
}

}  // namespace
}  // namespace game
