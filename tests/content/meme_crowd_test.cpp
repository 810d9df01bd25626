// The stress load: the bases' free slots seated, the road kept at the rest of the number.
#include <gtest/gtest.h>

#include <set>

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

std::vector<game::MovingObject*> WalkingUnits(engine::World& world) {
    std::vector<game::MovingObject*> out;
    for (game::MovingObject* m : world.FindObjectsOfType<game::MovingObject>())
        if (m->gameObject().CompareTag(game::MovingObject::kTagRoad)) out.push_back(m);
    return out;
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

// The crowd hears of each of its memes leaving the road, bought off it at once or gone by the
// end of a frame, and fills the gap; memes it did not bring are not its own.
TEST(MemeCrowd, CountsItsMemesOffTheRoadAsTheyLeave) {
    level::Game game(content::kMainScene);
    game.Frames(2);
    std::set<engine::Handle> others;
    std::vector<engine::Ref<game::MovingObject>> before;
    for (game::MovingObject* m : WalkingUnits(game.world)) {
        others.insert(m->handle());
        before.emplace_back(m);
    }
    auto mine = [&] {
        std::vector<game::MovingObject*> out;
        for (game::MovingObject* m : WalkingUnits(game.world))
            if (!others.count(m->handle())) out.push_back(m);
        return out;
    };
    content::MemeCrowd& crowd = content::AddMemeCrowd(game.world, 120);
    game.Frames(1);
    const int full = 120 - crowd.seated();
    ASSERT_EQ(crowd.onRoad(), full);
    ASSERT_GE(static_cast<int>(mine().size()), full);

    game::TargetPointManager* base = game.world.FindObjectOfType<game::TargetPointManager>();
    ASSERT_NE(base, nullptr);
    for (game::MovingObject* m : mine()) m->MoveTarget(&base->transform(), 1);
    EXPECT_EQ(crowd.onRoad(), 0);
    game.Frames(1);
    EXPECT_EQ(crowd.onRoad(), full);

    for (game::MovingObject* m : mine()) game.world.Destroy(m->gameObject());
    game.Frames(2);
    EXPECT_EQ(crowd.onRoad(), full);
    EXPECT_GE(static_cast<int>(mine().size()), full);
    // Memes that were on the road before the crowd came leave without its notice.
    for (const auto& m : before)
        if (m) game.world.Destroy(m->gameObject());
    game.Frames(1);
    EXPECT_EQ(crowd.onRoad(), full);
}
