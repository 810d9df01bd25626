// The main level's doors against its bots, through the baked mesh: a shut door keeps a bot out
// of any house, the player's included, whether it shut before the bot set off or on its way,
// and the bot walks in once the door opens.
#include <gtest/gtest.h>

#include <string>

#include "economy/target_point_manager.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_gate.hpp"
#include "engine/scene/transform.hpp"
#include "level_fixture.hpp"
#include "content/level_main.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"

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

}  // namespace
