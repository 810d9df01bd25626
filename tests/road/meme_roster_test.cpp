// The roster lists a World's memes as they come and go, and tells its watcher which of them
// changed tag since it last looked, with the tag each wore then.
#include <gtest/gtest.h>

#include <algorithm>

#include "road/meme_roster.hpp"
#include "support/road_fixture.hpp"
#include "support/temp_world.hpp"

using game::MemeRoster;
using game::MovingObject;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct RosterScene : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Template meme = support::MemeTemplateOf({});
    game::TargetPointManager& home = *support::BuildBase(world, {.person = 1});
    MemeRoster& roster = world.Service<MemeRoster>();

    void SetUp() override { world.Step(kFrame); }
    MovingObject& Spawn() { return support::SpawnMeme(world, meme, {0, 0, -3}); }
    bool Listed(const MovingObject& unit) const {
        const auto& all = roster.units();
        return std::find(all.begin(), all.end(), &unit) != all.end();
    }
};

TEST_F(RosterScene, ListsTheMemesThereAreAndDropsTheDestroyedOnes) {
    MovingObject& a = Spawn();
    MovingObject& b = Spawn();
    MovingObject& c = Spawn();
    EXPECT_EQ(roster.units().size(), 3u);
    world.Destroy(a.gameObject());
    world.Step(kFrame);
    EXPECT_EQ(roster.units().size(), 2u);
    EXPECT_TRUE(Listed(b));
    EXPECT_TRUE(Listed(c));
    // The one that filled the gap is still found after the next goes.
    world.Destroy(c.gameObject());
    world.Step(kFrame);
    ASSERT_EQ(roster.units().size(), 1u);
    EXPECT_EQ(roster.units()[0], &b);
}

TEST_F(RosterScene, TellsEachChangeOnceWithTheTagWornAtTheLastLook) {
    MovingObject& early = Spawn();
    // Nobody watches yet: nothing is kept.
    early.MoveTarget(&home.transform(), 2);
    roster.Watch();
    MovingObject& fresh = Spawn();

    // Both are new to the watcher: no tag before.
    auto changes = roster.TakeChanges();
    ASSERT_EQ(changes.size(), 2u);
    for (const auto& change : changes) EXPECT_EQ(change.before, "") << change.unit->tag();
    EXPECT_TRUE(roster.TakeChanges().empty());

    // Two changes between looks: told once, with the tag it wore when last looked at.
    fresh.MoveTarget(&home.transform(), 1);
    fresh.ResetMeme(&home.transform(), 1);
    changes = roster.TakeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].unit.get(), &fresh);
    EXPECT_EQ(changes[0].before, MovingObject::kTagRoad);
    EXPECT_EQ(fresh.tag(), MovingObject::kTagSeated);

    // Setting the tag it already wears is no change.
    fresh.ResetMeme(&home.transform(), 1);
    EXPECT_TRUE(roster.TakeChanges().empty());

    // Once the watcher goes, nothing is kept any more.
    roster.StopWatching();
    fresh.PingSteal();
    roster.Watch();
    changes = roster.TakeChanges();
    EXPECT_EQ(changes.size(), 2u);
    for (const auto& change : changes) EXPECT_EQ(change.before, "");
}

}  // namespace
