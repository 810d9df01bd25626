// The main level's doors against its bots, through the baked mesh: a shut door keeps a bot out
// of any house, the player's included, whether it shut before the bot set off or on its way,
// and the bot walks in once the door opens.
#include <gtest/gtest.h>

#include <string>

#include "content/main_level/level_main.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/scene/transform.hpp"
#include "level_fixture.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "road/moving_object.hpp"

using engine::Vec3;

namespace {

struct Doors : ::testing::Test {
    level::Game g{content::kMainScene};

    void SetUp() override {
        g.Frames(2);
        // The brains would pick their own destinations; only the agents walk here.
        for (game::BotMoveAI* ai : g.world.FindObjectsOfType<game::BotMoveAI>()) {
            ai->SetEnabled(false);
            ai->StopAllRoutines();
        }
    }
    game::ButtonHouse& Button(int person) {
        for (game::ButtonHouse* b : g.world.FindObjectsOfType<game::ButtonHouse>())
            if (b->numPerson == person) return *b;
        ADD_FAILURE() << "no button of house " << person;
        return *g.world.FindObjectOfType<game::ButtonHouse>();
    }
    engine::Transform& House(int person) {
        for (game::TargetPointManager* b : g.world.FindObjectsOfType<game::TargetPointManager>())
            if (b->numHousePerson == person) return b->transform();
        ADD_FAILURE() << "no house " << person;
        return g.Named("PlayerHouse").transform();
    }
    engine::NavMeshAgent& Agent(int person) {
        auto& agent = *g.Named("Bot" + std::to_string(person)).GetComponent<engine::NavMeshAgent>();
        // A jump the brain had begun may have left it stopped.
        agent.Resume();
        return agent;
    }
    // In the house's own frame: +z toward the road, the door at z = 4.
    Vec3 Local(int house, const engine::NavMeshAgent& agent) {
        return House(house).InverseTransformPoint(agent.transform().position());
    }
    // Steps until `done` holds or `seconds` pass; whether the bot ever stood inside meanwhile.
    template <class F>
    bool WalkWatching(int house, engine::NavMeshAgent& agent, double seconds, F&& done) {
        bool inside = false;
        for (double t = 0; t < seconds; t += level::kFrame) {
            g.Frames(1);
            Vec3 p = Local(house, agent);
            inside = inside || (p.z < 3.9f && std::abs(p.x) < 6.5f && p.z > -6.5f);
            if (done()) break;
        }
        return inside;
    }
};

TEST_F(Doors, EveryDoorwayIsOnTheMeshAndShutWhileItsDoorStands) {
    for (engine::NavMeshGate* gate : g.world.FindObjectsOfType<engine::NavMeshGate>()) {
        EXPECT_GT(gate->polygonCount(), 0);
        auto& door = *gate->transform().parent()->Find("Door");
        EXPECT_EQ(gate->closed(), door.gameObject().activeSelf());
    }
    EXPECT_EQ(g.world.FindObjectsOfType<engine::NavMeshGate>().size(), 5u);
}

TEST_F(Doors, ABotSentIntoALockedHouseStaysOutAndGoesInWhenItOpens) {
    // A rival's house and the player's alike.
    for (int house : {2, 1}) {
        SCOPED_TRACE(house);
        game::ButtonHouse& button = Button(house);
        button.CloseDoor();
        engine::NavMeshAgent& bot = Agent(house == 2 ? 3 : 4);
        ASSERT_TRUE(bot.Warp(House(house).TransformPoint({0, 0, 14})));
        const Vec3 inside = House(house).TransformPoint({0, 0, -3});
        ASSERT_TRUE(bot.SetDestination(inside));
        EXPECT_FALSE(WalkWatching(house, bot, 12, [] { return false; }));
        EXPECT_EQ(bot.pathStatus(), engine::NavMeshPathStatus::PathPartial);
        // On the doorstep.
        Vec3 waiting = Local(house, bot);
        EXPECT_GT(waiting.z, 4.0f);
        EXPECT_LT(waiting.z, 6.0f);

        button.OpenDoor();
        WalkWatching(house, bot, 12,
                     [&] { return Vec3::Distance(bot.transform().position(), inside) < 0.3f; });
        EXPECT_LT(Vec3::Distance(bot.transform().position(), inside), 0.3f);
        bot.Warp(House(house).TransformPoint({0, 0, 14}));
    }
}

TEST_F(Doors, ADoorThatShutsWhileABotIsOnItsWayKeepsItOut) {
    game::ButtonHouse& button = Button(3);
    button.OpenDoor();
    engine::NavMeshAgent& bot = Agent(2);
    bot.Warp(House(3).TransformPoint({0, 0, 30}));
    const Vec3 inside = House(3).TransformPoint({2, 0, -4});
    ASSERT_TRUE(bot.SetDestination(inside));
    g.Seconds(1.5);
    ASSERT_EQ(bot.pathStatus(), engine::NavMeshPathStatus::PathComplete);
    button.CloseDoor();
    EXPECT_FALSE(WalkWatching(3, bot, 15, [] { return false; }));
    EXPECT_EQ(bot.pathStatus(), engine::NavMeshPathStatus::PathPartial);
}

TEST_F(Doors, ThePlayersLockedDoorHoldsHimOutAndLetsHimInOnceOpen) {
    auto& player = *g.world.FindObjectOfType<game::ThirdPersonController>();
    // Moved by hand: only the capsule against the door is under test.
    player.SetEnabled(false);
    auto& capsule = *player.gameObject().GetComponent<engine::CharacterController>();
    engine::Transform& house = House(1);
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        if (locked) {
            Button(1).CloseDoor();
        } else {
            Button(1).OpenDoor();
        }
        g.Frames(1);
        player.transform().SetPosition(house.TransformPoint({0, 0.05f, 8}));
        g.Frames(1);
        const Vec3 step = (house.TransformPoint({0, 0, -3}) - house.TransformPoint({0, 0, 8})) / 60.0f;
        for (int i = 0; i < 60; ++i) {
            capsule.Move(step);
            g.Frames(1);
        }
        const float z = house.InverseTransformPoint(player.transform().position()).z;
        if (locked) {
            EXPECT_GT(z, 4.0f);
        } else {
            EXPECT_LT(z, 0.0f);
        }
    }
}

TEST_F(Doors, ALoadedBotWaitsAtItsShutDoorAndOnTheWarningSeatsTheMemeBeforePressingTheButton) {
    auto& bot = *g.Named("Bot2").GetComponent<game::BotMoveAI>();
    bot.SetEnabled(true);
    engine::NavMeshAgent& agent = Agent(2);
    // Loot from house 3, whose door stands open.
    Button(3).OpenDoor();
    game::ButtonHouse& own = Button(2);
    own.CloseDoor();
    game::TargetPointManager* rival = nullptr;
    for (auto* b : g.world.FindObjectsOfType<game::TargetPointManager>())
        if (b->numHousePerson == 3) rival = b;
    ASSERT_TRUE(rival && !rival->objectsMeme.empty());
    auto& meme = *rival->objectsMeme.front()->GetComponent<game::MovingObject>();
    agent.Warp(meme.transform().position());
    g.Frames(3);
    ASSERT_TRUE(bot.isSteal);

    // Home to a shut door: it waits outside with the meme.
    EXPECT_FALSE(WalkWatching(2, agent, 25, [] { return false; }));
    EXPECT_TRUE(bot.isSteal);
    EXPECT_GT(Local(2, agent).z, 4.0f);
    EXPECT_LT(Local(2, agent).z, 7.0f);

    // The door opens and warns it: the meme goes in first, then the bot presses its button.
    own.OpenDoor();
    ASSERT_TRUE(bot.isDoorWarning);
    g.Frames(1);
    EXPECT_FALSE(bot.isWaitingAtButton);
    for (int i = 0; i < 60 * 15 && meme.tag() != game::MovingObject::kTagSeated; ++i) g.Frames(1);
    EXPECT_EQ(meme.tag(), game::MovingObject::kTagSeated);
    EXPECT_EQ(meme.numPersonMeme, 2);
    EXPECT_TRUE(own.isDoorOpen);
    for (int i = 0; i < 60 * 15 && own.isDoorOpen; ++i) g.Frames(1);
    EXPECT_FALSE(own.isDoorOpen);
    EXPECT_FALSE(bot.isDoorWarning);
}

}  // namespace
