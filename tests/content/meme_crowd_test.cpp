// The stress load: the bases' free slots seated, the road kept at the rest of the number.
#include <gtest/gtest.h>

#include "content/level_fixture.hpp"
#include "content/main_level/level_main.hpp"
#include "content/main_level/meme_crowd.hpp"
#include "economy/target_point_manager.hpp"
#include "road/moving_object.hpp"

namespace {

int Walking(engine::World& world) {
    int n = 0;
    for (game::MovingObject* m : world.FindObjectsOfType<game::MovingObject>())
        n += m->gameObject().CompareTag(game::MovingObject::kTagRoad);
    return n;
}

}  // namespace

TEST(MemeCrowd, SeatsEveryFreeSlotAndKeepsTheRoadFull) {
    level::Game game(content::kMainScene);
    game.Frames(2);
    int freeBefore = 0;
    for (auto* base : game.world.FindObjectsOfType<game::TargetPointManager>()) {
        int free = 0;
        base->HasFreePoints(free);
        freeBefore += free;
    }
    int walkingBefore = Walking(game.world);
    content::MemeCrowd& crowd = content::AddMemeCrowd(game.world, 300);
    game.Frames(1);
    EXPECT_GT(crowd.seated(), 0);
    EXPECT_LE(crowd.seated(), freeBefore);
    for (auto* base : game.world.FindObjectsOfType<game::TargetPointManager>()) {
        int free = 0;
        EXPECT_FALSE(base->HasFreePoints(free) && free > 0) << base->numHousePerson;
    }
    EXPECT_EQ(crowd.onRoad(), 300 - crowd.seated());
    EXPECT_GE(Walking(game.world), walkingBefore + crowd.onRoad());
    // The gate takes memes as they arrive; the road is topped up the same frame.
    game.Seconds(20);
    EXPECT_EQ(crowd.onRoad(), 300 - crowd.seated());
    EXPECT_EQ(game.Problems(), "");
}
