// Stealing from a rival's base and carrying the meme home, the line of sight that "Default"
// geometry blocks, weapon hits that knock the character back and drop what it carries, and the
// video-slot zone.
#include <gtest/gtest.h>

#include "action_scene.hpp"
#include "persistence/json_save_system.hpp"

using engine::Quat;
using engine::Vec3;

namespace {

struct Steals : ::testing::Test, actions::Scene {
    bool Shown(const engine::GameObject& o) const { return o.activeSelf(); }
    // A rival's meme on its first slot, offered to the character standing in front of it.
    game::MovingObject& OfferedRivalMeme() {
        game::MovingObject& unit = Seat(rival, 0);
        StandBy(unit);
        LookAt(unit.transform().position());
        Frames(2);
        return unit;
    }
    // A rival's weapon volume at `offset` from the character's feet.
    engine::GameObject& Weapon(Vec3 offset, float strength) {
        engine::GameObject& w = world.CreateObject("RivalBat");
        w.transform().SetPosition(position() + offset);
        auto& box = w.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {1.2f, 1.2f, 1.2f};
        w.AddComponent<game::BitaScoreStrong>().scoreStrong = strength;
        return w;
    }
};

TEST_F(Steals, AStolenMemeIsCarriedPastARivalHouseAndSeatedAtHome) {
    game::MovingObject& unit = OfferedRivalMeme();
    engine::Transform* rivalSlot = rival.slot(0);
    ASSERT_EQ(tpc.objMeme.get(), &unit);
    EXPECT_TRUE(Shown(steal));
    EXPECT_FALSE(Shown(sell));

    Tap(steal);
    EXPECT_TRUE(tpc.isSteal);
    EXPECT_EQ(tpc.memeSteal.get(), &unit.gameObject());
    EXPECT_TRUE(animator.GetBool("isDrag"));
    EXPECT_EQ(tpc.MoveSpeed, 7.0f);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_EQ(unit.numStealPerson, 1);
    EXPECT_TRUE(unit.isPingSteal);
    EXPECT_EQ(unit.transform().parent(), &player.transform());
    EXPECT_EQ(unit.transform().localPosition(), (Vec3{0, 0.5f, 0.6f}));
    EXPECT_EQ(unit.transform().localRotation(), Quat::Identity());
    EXPECT_FALSE(Shown(steal));
    // A seat at home is held for it, and the slot at the rival's until the meme is seated.
    EXPECT_EQ(FreeSlots(), 4);
    EXPECT_TRUE(base->IsOccupied(base.slot(0)));
    EXPECT_FALSE(base->OccupantOf(base.slot(0)));
    EXPECT_TRUE(rival->IsOccupied(rivalSlot));
    // Filling the base meanwhile leaves that seat to it.
    for (size_t i = 1; i < 5; ++i) Seat(base, i);
    EXPECT_EQ(FreeSlots(), 0);

    // Held by the character, the meme is part of it and has left its trigger; while carrying,
    // the rival's next meme is not offered.
    game::MovingObject& next = Seat(rival, 1);
    Frames(2);
    EXPECT_FALSE(tpc.objMeme);
    EXPECT_FALSE(Shown(steal));
    EXPECT_EQ(next.tag(), "Memebase");

    // Only the player's own house ends the carry.
    Stand(actions::kRivalHouse);
    Frames(3);
    EXPECT_TRUE(tpc.isSteal);
    EXPECT_EQ(tpc.MoveSpeed, 7.0f);
    EXPECT_EQ(unit.tag(), "MemeSteal");

    Stand(actions::kPlayerHouse);
    Frames(3);
    EXPECT_FALSE(tpc.isSteal);
    EXPECT_FALSE(animator.GetBool("isDrag"));
    EXPECT_EQ(tpc.MoveSpeed, 10.0f);
    // The house's own trigger seated it.
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.numPersonMeme, 1);
    EXPECT_EQ(unit.transform().parent(), base.slot(0));
    EXPECT_EQ(base->OccupantOf(base.slot(0)), &unit.gameObject());
    EXPECT_FALSE(rival->IsOccupied(rivalSlot));
    EXPECT_EQ(tpc.memeSteal.get(), &unit.gameObject());
}

struct Sight {
    const char* wall;
    // -1: no wall.
    int layer;
    bool stolen;
};

TEST(StealSight, OnlyGeometryOnTheDefaultLayerBetweenChestAndMemeBlocksTheSteal) {
    constexpr int kProps = 9;
    for (Sight c : {Sight{"none", -1, true}, Sight{"Default", 0, false},
                    Sight{"other layer", kProps, true}}) {
        SCOPED_TRACE(c.wall);
        actions::Scene s;
        game::MovingObject& unit = s.Seat(s.rival, 0);
        s.StandBy(unit);
        s.Frames(2);
        ASSERT_EQ(s.tpc.objMeme.get(), &unit);
        if (c.layer >= 0) {
            // Across the line from 1 above the feet to 0.5 above the meme's.
            engine::GameObject& wall = s.world.CreateObject("Wall");
            wall.layer = c.layer;
            wall.transform().SetPosition(unit.transform().position() + Vec3{0, 0.75f, -0.75f});
            wall.AddComponent<engine::BoxCollider>().size = {2, 2, 0.1f};
        }
        s.tpc.StealMeme();
        EXPECT_EQ(s.tpc.isSteal, c.stolen);
        EXPECT_EQ(unit.tag(), c.stolen ? "MemeSteal" : "Memebase");
        EXPECT_EQ(s.steal.activeSelf(), !c.stolen);
        EXPECT_FALSE(s.noSpace.activeSelf());
    }
}

TEST_F(Steals, AStealWithAFullBaseShowsNoSpaceForTwoSecondsAndLeavesTheMeme) {
    game::MovingObject& unit = OfferedRivalMeme();
    FillBase();
    tpc.StealMeme();
    EXPECT_TRUE(Shown(noSpace));
    EXPECT_FALSE(Shown(notMoney));
    EXPECT_FALSE(tpc.isSteal);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), rival.slot(0));
    EXPECT_TRUE(Shown(steal));
    Seconds(1.95);
    EXPECT_TRUE(Shown(noSpace));
    Seconds(0.1);
    EXPECT_FALSE(Shown(noSpace));
}

TEST_F(Steals, AHitPushesAwayFromTheWeaponFlattenedAfterNormalisingAndPlaysTheHitOnce) {
    Frames(1);
    Vec3 start = position();
    // Above and to the left: (1, -1, 0) normalised, then flattened to (0.707, 0, 0).
    Weapon({-1, 1, 0}, 12);
    Frames(1);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_TRUE(animator.GetBool("isFall"));
    // The capsule and the trigger volume both touch the weapon; it is one hit.
    EXPECT_EQ(Plays("Hit"), 1u);
    Seconds(3.2);
    Vec3 moved = position() - start;
    // force x duration / 2 along the flattened direction, which is not renormalised.
    EXPECT_NEAR(moved.x, 12 * 3 / 2.0f * 0.70710678f, 0.3f);
    EXPECT_NEAR(moved.z, 0, 1e-3f);
    EXPECT_EQ(Plays("Hit"), 1u);
    Seconds(3);
    EXPECT_FALSE(tpc.isKnockbackActive);
}

TEST_F(Steals, AHitWhileCarryingPutsTheMemeBackOnItsOwnSlotAndEndsTheCarry) {
    game::MovingObject& unit = OfferedRivalMeme();
    tpc.StealMeme();
    ASSERT_TRUE(tpc.isSteal);
    Stand({60, 0, -20});
    Frames(2);
    Weapon({1, 0, 0}, 5);
    Frames(2);
    EXPECT_TRUE(tpc.isKnockbackActive);
    EXPECT_FALSE(tpc.isSteal);
    EXPECT_FALSE(tpc.memeSteal);
    EXPECT_EQ(tpc.MoveSpeed, 10.0f);
    EXPECT_FALSE(animator.GetBool("isDrag"));
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), rival.slot(0));
    EXPECT_EQ(unit.transform().position(), rival.slot(0)->position());
    EXPECT_EQ(rival->OccupantOf(rival.slot(0)), &unit.gameObject());
    // The seat held at home is free again.
    EXPECT_EQ(FreeSlots(), 5);
}

TEST_F(Steals, EnteringTheOwnHouseWithoutCarryingChangesNothing) {
    tpc.MoveSpeed = 14;
    Stand(actions::kPlayerHouse);
    Frames(3);
    EXPECT_EQ(tpc.MoveSpeed, 14.0f);
    EXPECT_FALSE(tpc.isSteal);
}

TEST_F(Steals, EachEntryIntoTheVideoSlotZoneUnlocksExactlyOneSlot) {
    ASSERT_EQ(base->activeCount(), 5);
    // Beside the zone's first place, so the zone's next place is out of reach.
    Vec3 first = base.videoPlaces[0]->position() + Vec3{0.5f, 0, 0};
    Stand(first);
    Frames(5);
    EXPECT_EQ(base->activeCount(), 6);
    EXPECT_EQ(base->numSlot, 1);
    EXPECT_EQ(game::JsonSaveSystem::GetInt(world, "PointsHouse", 0), 6);
    EXPECT_EQ(base.videoTrigger->transform().position(), base.videoPlaces[1]->position());

    Stand(base.videoPlaces[1]->position() + Vec3{0.5f, 0, 0});
    Frames(5);
    EXPECT_EQ(base->activeCount(), 7);
}

}  // namespace
