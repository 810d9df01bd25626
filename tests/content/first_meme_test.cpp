// A new game opens with one affordable meme walking alone on the player's side of the road,
// ahead of the player's house; a game with a stored balance gets none.
#include <gtest/gtest.h>

#include <cmath>

#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "level_fixture.hpp"
#include "persistence/json_save_system.hpp"
#include "road/moving_object.hpp"

namespace {

std::vector<game::MovingObject*> OnTheRoad(level::Game& g) {
    std::vector<game::MovingObject*> out;
    for (auto* m : g.world.FindObjectsOfType<game::MovingObject>())
        if (m->CompareTag(game::MovingObject::kTagRoad)) out.push_back(m);
    return out;
}

engine::Vec3 PlayerHouse(level::Game& g) {
    for (auto* base : g.world.FindObjectsOfType<game::TargetPointManager>())
        if (base->isPlayerHouse()) return base->transform().position();
    ADD_FAILURE() << "no player's house";
    return {};
}

}  // namespace

TEST(FirstMeme, ANewGameOpensWithAnAffordableMemeAloneOnThePlayersSide) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        level::Game g(content::kMainScene, seed);
        g.Frames(2);
        // Before the spawner's first tick, three seconds in, it is the only one.
        auto road = OnTheRoad(g);
        ASSERT_EQ(road.size(), 1u) << seed;
        const game::MovingObject& meme = *road[0];
        EXPECT_LE(meme.numBuy, g.Only<game::ManagerUI>().currentMoney) << seed;
        engine::Vec3 at = meme.transform().position();
        engine::Vec3 house = PlayerHouse(g);
        EXPECT_GT(at.x * house.x, 0.0f) << seed;
        EXPECT_LT(std::fabs(at.x), 4.0f) << seed;
        EXPECT_LT(at.z, house.z) << seed;
        // It walks toward the house, not away.
        g.Seconds(1);
        EXPECT_GT(meme.transform().position().z, at.z) << seed;
    }
}

TEST(FirstMeme, AGameWithAStoredBalanceGetsNone) {
    level::Game g(content::kMainScene);
    g.Frames(1);
    game::JsonSaveSystem::SetDouble(g.world, game::ManagerUI::kMoneyKey, 500);
    g.world.LoadScene(content::kMainScene);
    g.Frames(2);
    EXPECT_TRUE(OnTheRoad(g).empty());
}
