// The rival house's intake through the physics world: which memes its trigger takes in and
// what happens to their old house; and its own slot list with the evicting search.
#include "rivals/bot_target_point_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.hpp"
#include "support/house_fixture.hpp"
#include "support/temp_world.hpp"

namespace game {
namespace {

using engine::Quat;
using engine::Vec3;
using support::Base;
using support::MemeTemplateOf;

constexpr double kFrame = 1.0 / 60.0;

class RivalIntake : public ::testing::Test {
  protected:
    TempWorld tw;
    engine::World& world = tw.world;
    engine::Template tung = MemeTemplateOf({.name = "Tung"});

    // A rival's house with no stock of its own, so intakes land on its first slot.
    Base BuildRivalHouse(int person, Vec3 at) {
        Base house =
            support::BuildBase(world, {.person = person, .position = at, .videoSlot = false});
        auto& intake = house->gameObject().AddComponent<BotTargetPointManager>();
        intake.numHousePerson = person;
        return house;
    }

    // A meme standing still at `at`, tagged and owned as given.
    MovingObject& StandingMeme(Vec3 at, const char* tag, int owner, int thief) {
        MovingObject& meme =
            *world.Instantiate(tung, at, Quat::Identity()).GetComponent<MovingObject>();
        meme.gameObject().tag = tag;
        meme.numPersonMeme = owner;
        meme.numStealPerson = thief;
        meme.hasReachedTarget = true;
        return meme;
    }

    // A meme seated on the first free slot of `house`.
    MovingObject& SeatedMeme(const Base& house) {
        engine::Transform* slot = house->GetFreePoint(nullptr);
        MovingObject& meme = *world.Instantiate(tung, slot->position(), slot->rotation())
                                  .GetComponent<MovingObject>();
        meme.pointHouse = slot;
        meme.ResetMeme(&house->transform(), house->numHousePerson);
        house->OccupyPoint(slot, &meme.gameObject());
        return meme;
    }
};

TEST_F(RivalIntake, TakesInTransitMemesOfOtherOwnersOnlyAndIgnoresEverythingElse) {
    struct Case {
        const char* tag;
        int owner, thief;
        bool taken;
    };
    // The house's own base takes a meme whose thief is 2; thieves here are never 2, so what
    // happens is the intake's doing alone.
    const Case cases[] = {
        {MovingObject::kTagTransit, 1, 0, true},   // the player's meme, bought or carried
        {MovingObject::kTagTransit, 3, 5, true},   // another bot's, carried by a third
        {MovingObject::kTagTransit, 0, 0, true},   // a road meme somebody sent off
        {MovingObject::kTagTransit, 2, 0, false},  // already this house's
        {MovingObject::kTagSeated, 1, 0, false},  {MovingObject::kTagRoad, 0, 0, false},
    };
    Base rival = BuildRivalHouse(2, {0, 0, 0});
    world.Step(kFrame);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " of " + std::to_string(c.owner));
        MovingObject& meme = StandingMeme({0, 0, 30}, c.tag, c.owner, c.thief);
        world.Step(kFrame);
        meme.transform().SetPosition(rival->transform().position());
        world.Run(0.1, kFrame);

        if (c.taken) {
            EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
            EXPECT_EQ(meme.numPersonMeme, 2);
            EXPECT_EQ(meme.target.get(), &rival->transform());
            EXPECT_EQ(meme.pointHouse.get(), rival.slot(0));
            EXPECT_EQ(meme.transform().position(), rival.slot(0)->position());
            ASSERT_EQ(rival->objectsMeme.size(), 1u);
        } else {
            EXPECT_EQ(meme.gameObject().tag, c.tag);
            EXPECT_EQ(meme.numPersonMeme, c.owner);
            EXPECT_TRUE(rival->objectsMeme.empty());
        }
        // Leave the house empty for the next row.
        rival->ReleasePoint(rival.slot(0));
        world.Destroy(meme.gameObject());
        world.Step(kFrame);
    }
}

TEST_F(RivalIntake, MemeCarriedHomeByItsThiefIsSeatedOnceThoughBothTriggersSeeIt) {
    Base mine = support::BuildBase(world, {.person = 1, .position = {0, 0, -60}});
    Base rival = BuildRivalHouse(2, {0, 0, 0});
    world.Step(kFrame);
    MovingObject& meme = SeatedMeme(mine);
    engine::Transform* victimSlot = meme.pointHouse.get();

    // Bot 2 lifts it and carries it, as its child, into its own house.
    engine::GameObject& bot = world.CreateObject("Bot2");
    bot.tag = "Bot";
    bot.transform().SetPosition({0, 0, 30});
    meme.numStealPerson = 2;
    meme.PingSteal();
    meme.transform().SetParent(&bot.transform(), false);
    meme.transform().SetLocalPosition({0, 1.6f, 0.6f});
    world.Step(kFrame);
    bot.transform().SetPosition(rival->transform().position());
    world.Run(0.2, kFrame);

    EXPECT_EQ(meme.gameObject().tag, MovingObject::kTagSeated);
    EXPECT_EQ(meme.numPersonMeme, 2);
    EXPECT_EQ(meme.transform().parent(), rival.slot(0));
    EXPECT_EQ(rival->objectsMeme.size(), 1u);
    EXPECT_TRUE(rival->IsOccupied(rival.slot(0)));
    EXPECT_FALSE(rival->IsOccupied(rival.slot(1)));
    EXPECT_FALSE(mine->IsOccupied(victimSlot));
    EXPECT_TRUE(mine->objectsMeme.empty());
}

TEST_F(RivalIntake, BoughtMemeWalkingHomeThroughARivalsHouseStaysThere) {
    Base mine = support::BuildBase(world, {.person = 1, .position = {0, 0, 0}});
    Base rival = BuildRivalHouse(2, {0, 0, 20});
    world.Step(kFrame);

    // Bought on the road beyond the rival's house: the slot is reserved, the meme walks home.
    MovingObject& meme =
        *world.Instantiate(tung, {0, 0, 40}, Quat::Identity()).GetComponent<MovingObject>();
    engine::Transform* reserved = mine->GetFreePoint(&meme);
    meme.pointHouse = reserved;
    mine->OccupyPoint(reserved, &meme.gameObject());
    meme.MoveTarget(&mine->transform(), 1);
    world.Run(10.0, kFrame);

    EXPECT_EQ(meme.numPersonMeme, 2);
    EXPECT_EQ(meme.pointHouse.get(), rival.slot(0));
    EXPECT_EQ(meme.transform().position(), rival.slot(0)->position());
    EXPECT_FALSE(mine->IsOccupied(reserved));
    EXPECT_TRUE(mine->objectsMeme.empty());
    // Only the player's memes earn.
    EXPECT_FALSE(meme.collectMoney->gameObject().activeSelf());
}

class RivalSlotList : public ::testing::Test {
  protected:
    TempWorld tw;
    engine::World& world = tw.world;

    BotTargetPointManager& Build(int pointCount) {
        world.BeginBuild();
        engine::GameObject& house = world.CreateObject("House2");
        auto& list = house.AddComponent<BotTargetPointManager>();
        list.numHousePerson = 2;
        for (int i = 0; i < pointCount; ++i) {
            engine::GameObject& p =
                world.CreateObject("Point" + std::to_string(i), &house.transform());
            p.transform().SetLocalPosition({2.0f * static_cast<float>(i), 0, 10});
            list.points.emplace_back(p.transform());
        }
        world.EndBuild();
        world.Step(kFrame);
        return list;
    }
    engine::GameObject& Occupant() { return world.CreateObject("Occupant"); }
    static engine::Transform* At(BotTargetPointManager& list, size_t i) {
        return list.points[i].get();
    }
};

TEST_F(RivalSlotList, StartMarksEveryPointFreeAndTheSearchGoesInListOrder) {
    BotTargetPointManager& list = Build(3);
    ASSERT_EQ(list.pointOccupancy.size(), 3u);
    ASSERT_EQ(list.occupiedObjects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        engine::Handle key = At(list, i)->gameObject().handle();
        EXPECT_FALSE(list.pointOccupancy.at(key));
        EXPECT_FALSE(list.occupiedObjects.at(key));
    }
    list.OccupyPoint(At(list, 0), &Occupant());
    list.OccupyPoint(At(list, 2), &Occupant());
    EXPECT_EQ(list.GetFreePoint(nullptr), At(list, 1));
    list.OccupyPoint(At(list, 1), &Occupant());
    list.ReleasePoint(At(list, 2));
    EXPECT_EQ(list.GetFreePoint(nullptr), At(list, 2));
}

TEST_F(RivalSlotList, FullListEvictsTheFirstPointsOccupantAndEmptyListGivesNone) {
    BotTargetPointManager& list = Build(3);
    std::vector<engine::Ref<engine::GameObject>> occupants;
    for (size_t i = 0; i < 3; ++i) {
        occupants.emplace_back(Occupant());
        list.OccupyPoint(At(list, i), occupants.back().get());
    }
    EXPECT_EQ(list.GetFreePoint(nullptr), At(list, 0));
    EXPECT_FALSE(occupants[0]);
    EXPECT_TRUE(occupants[1] && occupants[2]);
    engine::Handle first = At(list, 0)->gameObject().handle();
    EXPECT_FALSE(list.pointOccupancy.at(first));
    EXPECT_FALSE(list.occupiedObjects.at(first));

    // Taken again without an occupant: the next full search has nothing to destroy.
    list.OccupyPoint(At(list, 0), nullptr);
    EXPECT_EQ(list.GetFreePoint(nullptr), At(list, 0));
    EXPECT_TRUE(occupants[1] && occupants[2]);

    EXPECT_EQ(Build(0).GetFreePoint(nullptr), nullptr);
}

TEST_F(RivalSlotList, ForeignOrMissingPointsChangeNothing) {
    BotTargetPointManager& list = Build(2);
    engine::GameObject& stranger = world.CreateObject("ElsewhereSlot");
    engine::Ref<engine::GameObject> seated(Occupant());
    list.OccupyPoint(At(list, 0), seated.get());
    auto occupancy = list.pointOccupancy;
    auto objects = list.occupiedObjects;

    list.OccupyPoint(&stranger.transform(), &Occupant());
    list.OccupyPoint(nullptr, &Occupant());
    list.ReleasePoint(nullptr);
    list.ReleasePoint(&stranger.transform());
    EXPECT_EQ(list.pointOccupancy, occupancy);
    EXPECT_EQ(list.occupiedObjects, objects);

    list.ReleasePoint(At(list, 0));
    EXPECT_FALSE(list.pointOccupancy.at(At(list, 0)->gameObject().handle()));
    EXPECT_FALSE(list.occupiedObjects.at(At(list, 0)->gameObject().handle()));
    // Releasing a point frees it; the object that sat there lives on.
    EXPECT_TRUE(seated);
}

}  // namespace
}  // namespace game
