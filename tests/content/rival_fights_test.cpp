// Fights in the main level as the game builds it: a rival chases and hits a player who carries
// one of its memes, and the meme goes home; the player's bat knocks a rival down.
#include <gtest/gtest.h>

#include <string>

#include "content/main_level/level_main.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "level_fixture.hpp"
#include "player/third_person_controller.hpp"
#include "rivals/bot_move_ai.hpp"
#include "rivals/button_house.hpp"
#include "road/moving_object.hpp"

using engine::Vec3;

namespace {

struct Fights : ::testing::Test {
    level::Game g{content::kMainScene};
    game::ThirdPersonController* player = nullptr;

    void SetUp() override {
        g.Frames(2);
        player = g.world.FindObjectOfType<game::ThirdPersonController>();
        // Only bot 2 thinks; the others stand where they are.
        for (game::BotMoveAI* ai : g.world.FindObjectsOfType<game::BotMoveAI>())
            if (ai->numPerson != 2) {
                ai->SetEnabled(false);
                ai->StopAllRoutines();
            }
    }
    game::BotMoveAI& Bot2() { return *g.Named("Bot2").GetComponent<game::BotMoveAI>(); }
    game::TargetPointManager& House(int person) {
        for (auto* b : g.world.FindObjectsOfType<game::TargetPointManager>())
            if (b->numHousePerson == person) return *b;
        ADD_FAILURE() << "no house " << person;
        return *g.world.FindObjectOfType<game::TargetPointManager>();
    }
};

TEST_F(Fights, ARivalChasesAndHitsThePlayerCarryingItsMemeAndTheMemeGoesHome) {
    // The player stands in the rival's house already; its door stays as it is, so the bot is
    // not called to its button.
    game::TargetPointManager& rival = House(2);
    ASSERT_FALSE(rival.objectsMeme.empty());
    auto& meme = *rival.objectsMeme.front()->GetComponent<game::MovingObject>();
    engine::Transform* slot = meme.pointHouse.get();
    player->transform().SetPosition(meme.transform().position() + Vec3{0, 0.05f, 1.2f});
    g.Frames(2);
    player->objMeme = meme;
    player->StealMeme();
    ASSERT_TRUE(player->isSteal);
    EXPECT_TRUE(Bot2().PlayerIsHostile());

    // The bot comes from a few metres off.
    auto& agent = *Bot2().gameObject().GetComponent<engine::NavMeshAgent>();
    agent.Warp(player->transform().position() + rival.transform().rotation() * Vec3{4, 0, 0});
    bool hit = false;
    for (int i = 0; i < 60 * 10 && !hit; ++i) {
        g.Frames(1);
        hit = player->isKnockbackActive;
    }
    EXPECT_TRUE(hit);
    EXPECT_FALSE(player->isSteal);
    EXPECT_EQ(meme.tag(), game::MovingObject::kTagSeated);
    EXPECT_EQ(meme.transform().parent(), slot);
}

TEST_F(Fights, ThePlayersBatKnocksARivalDown) {
    player->SetHandSword(0, 0);
    g.Frames(2);
    auto& agent = *Bot2().gameObject().GetComponent<engine::NavMeshAgent>();
    agent.Warp(player->transform().TransformPoint({0, 0, 1.4f}));
    agent.Stop();
    g.Frames(2);
    player->ButtonAttack();
    bool down = false;
    for (int i = 0; i < 60 && !down; ++i) {
        g.Frames(1);
        down = Bot2().isKnockbackActive;
    }
    EXPECT_TRUE(down);
}

}  // namespace
