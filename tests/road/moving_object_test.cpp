/*
 * Follows a meme unit through its life in a World with two houses: walking the road, being bought,
 * seated, stolen, dropped back, sold or removed. The tag tells the stage: "Meme" on the road,
 * "MemeSteal" on the way to a house or in a thief's hands, "Memebase" once seated. Every test
 * checks the unit together with the houses' slot records, because the two must agree after each
 * change of owner. Arrivals come from the unit's own walking, while house and removal zone
 * triggers need World frames to run before they are reported. Distances and waiting times rest on
 * a walking speed of 5 units a second.
 */
#include <gtest/gtest.h>

#include "support/road_fixture.hpp"
#include "support/temp_world.hpp"

using engine::Quat;
using engine::Transform;
using engine::Vec3;
using game::MovingObject;
using game::TargetPointManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The player's house at the origin, a rival's (person 2) at x = 100, a meme template, and the
// player's buy steps (reserve, send home) as the Buy button runs them.
struct UnitScene : ::testing::Test {
    TempWorld tw;
    engine::World& world = tw.world;
    // Must stay above the rival, whose stock is made from it: members are initialised in the order
    // they are declared. The 10 per second is what the income checks expect after one full second.
    engine::Template meme = support::WalkingMemeTemplate({.perSecond = 10, .limit = 25});
    TargetPointManager& home = *support::BuildBase(world, {.person = 1});
    TargetPointManager& rival =
        *support::BuildBase(world, {.person = 2, .position = {100, 0, 0}, .templates = {meme}});

    void SetUp() override { world.Step(kFrame); }  // the houses start and open their slots

    MovingObject& Road(Vec3 at, Quat rotation = Quat::Identity()) {
        return support::SpawnMeme(world, meme, at, rotation);
    }
    void RunUntilSeated(MovingObject& unit) {
        // Gives up after 6000 frames, 100 s of game time, so a unit that never arrives fails the
        // caller's next check instead of hanging the run. It returns on the very frame of seating,
        // before income has grown.
        for (int i = 0; i < 6000 && unit.tag() != "Memebase"; ++i) world.Step(kFrame);
    }
    // The slot is reserved before the walk begins, so a second purchase made meanwhile is given
    // another one. MoveTarget comes last, when the unit already names the slot it will sit on.
    Transform* Buy(MovingObject& unit) {
        Transform* slot = home.GetFreePoint(&unit);
        home.OccupyPoint(slot, &unit.gameObject());
        unit.freePoint = slot;
        unit.pointHouse = slot;
        unit.MoveTarget(&home.transform(), 1);
        return slot;
    }
    // Seated on the player's first slot with income running.
    MovingObject& Seated() {
        MovingObject& unit = Road({0, 0, -3});
        Transform* slot = Buy(unit);
        // Three units at 5 a second take 0.6 s, so the rest of the 5 s is spent seated and income
        // has already built up.
        world.Run(5, kFrame);
        EXPECT_EQ(unit.transform().parent(), slot);
        return unit;
    }
    // Lifted by the rival (person 2) and carried on a thief object.
    Transform& Carry(MovingObject& unit) {
        Transform& thief = world.CreateObject("Thief").transform();
        thief.SetPosition(unit.transform().position());
        // The person set here decides which house may take the unit in: a house's trigger compares
        // it with its own person.
        unit.numStealPerson = 2;
        unit.PingSteal();
        unit.transform().SetParent(&thief, false);
        // The offset is local to the thief, so moving the thief moves the unit along: a thief at
        // {30, 0, 30} holds it at {30, 1.6, 30.6}.
        unit.transform().SetLocalPosition({0, 1.6f, 0.6f});
        return thief;
    }
    game::CollectMoney& Income(MovingObject& unit) { return *unit.collectMoney.get(); }
};

TEST_F(UnitScene, RoadUnitWalksStraightAheadWithoutTurning) {
    MovingObject& unit = Road({0, 0, -50}, Quat::Euler(0, 90, 0));
    // A yaw of 90 degrees points forward along +x, so one second of walking gives x = 5.
    world.Run(1, kFrame);
    EXPECT_NEAR(unit.transform().position().x, 5.0f, 0.01f);
    EXPECT_EQ(unit.transform().rotation(), Quat::Euler(0, 90, 0));
    EXPECT_EQ(unit.tag(), "Meme");
}

TEST_F(UnitScene, MoveTargetSendsHomeAndKeepsTheReservation) {
    MovingObject& unit = Road({0, 0, -30});
    // A null target is refused: the unit stays an unowned road unit.
    unit.MoveTarget(nullptr, 1);
    EXPECT_EQ(unit.tag(), "Meme");
    EXPECT_EQ(unit.numPersonMeme, 0);
    Transform* slot = Buy(unit);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_EQ(unit.numPersonMeme, 1);
    EXPECT_TRUE(unit.isMovingToTarget);
    EXPECT_EQ(unit.pointHouse.get(), slot);
    EXPECT_TRUE(home.IsOccupied(slot));
}

TEST_F(UnitScene, BoughtUnitWalksHomeSitsOnItsReservedSlotAndEarns) {
    MovingObject& unit = Road({0, 0, -20});
    Transform* first = Buy(unit);
    // A second purchase takes the next slot meanwhile; the first reservation still holds.
    MovingObject& other = Road({3, 0, -30});
    Transform* second = Buy(other);
    // A playing clip and a bent leg give the seating something to undo; both are checked after
    // arrival.
    unit.clip->Play();
    unit.lLeg->SetLocalEulerAngles({30, 0, 0});
    // Two seconds cover 10 of the 20 units, so the unit is still walking.
    world.Run(2, kFrame);
    EXPECT_TRUE(unit.isMovingToTarget);
    // Faces the house flat on its way.
    EXPECT_EQ(unit.transform().forward(), (Vec3{0, 0, 1}));
    RunUntilSeated(unit);
    EXPECT_EQ(unit.transform().parent(), first);
    EXPECT_EQ(unit.transform().position(), first->position());
    EXPECT_EQ(unit.transform().rotation(), first->rotation());
    EXPECT_FALSE(unit.isMovingToTarget);
    EXPECT_TRUE(unit.hasReachedTarget);
    EXPECT_FALSE(unit.clip->enabled());
    EXPECT_EQ(unit.lLeg->localRotation(), Quat::Identity());
    EXPECT_TRUE(Income(unit).gameObject().activeSelf());
    EXPECT_TRUE(Income(unit).isCollecting);
    EXPECT_EQ(Income(unit).currentCollectMoney, 0.0f);
    // Slightly over a second, so that rounding in the frame times cannot miss the first payment of
    // 10.
    world.Run(1.05, kFrame);
    EXPECT_EQ(Income(unit).currentCollectMoney, 10.0f);
    RunUntilSeated(other);
    EXPECT_EQ(other.transform().parent(), second);
}

TEST_F(UnitScene, WithinOneStepItLandsOnTheHousePointAndSitsInTheSameFrame) {
    // One frame covers 5 / 60, about 0.083, which is more than the 0.05 left to go.
    MovingObject& unit = Road({0.05f, 0, 0});
    Buy(unit);
    world.Step(kFrame);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), unit.pointHouse.get());
}

TEST_F(UnitScene, AHouseWithoutSlotsLeavesItStandingExactlyOnThePointAskingEveryFrame) {
    TargetPointManager& empty =
        *support::BuildBase(world, {.person = 3, .position = {0, 0, 50}, .slotCount = 0});
    // Only 0.03 short of the point, less than one frame's walk. The following half second shows
    // that it neither overshoots nor drifts while no slot is given.
    MovingObject& unit = Road({0, 0, 49.97f});
    unit.MoveTarget(&empty.transform(), 3);
    world.Run(0.5, kFrame);
    EXPECT_EQ(unit.transform().position(), (Vec3{0, 0, 50}));
    EXPECT_EQ(unit.transform().position().z, 50.0f);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_TRUE(unit.isMovingToTarget);
    EXPECT_FALSE(unit.hasReachedTarget);
}

TEST_F(UnitScene, StraightAboveThePointItKeepsItsHeadingAndStillDescends) {
    // Right above the point the flat direction to the house has no length, so there is no heading
    // to turn to and the old one must stay.
    MovingObject& unit = Road({0, 3, 0}, Quat::Euler(0, 45, 0));
    Buy(unit);
    world.Step(kFrame);
    EXPECT_EQ(unit.transform().rotation(), Quat::Euler(0, 45, 0));
    EXPECT_NEAR(unit.transform().position().y, 3 - 5.0f / 60, 1e-4f);
}

TEST_F(UnitScene, ABotsClaimAsksForASlotOnArrivalAndEarnsNothing) {
    MovingObject& unit = Road({95, 0, 0});
    // No slot is reserved here, unlike in Buy, so pointHouse can only be filled on arrival, after
    // about 1 s.
    unit.MoveTarget(&rival.transform(), 2);
    size_t before = rival.objectsMeme.size();
    world.Run(3, kFrame);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_TRUE(unit.pointHouse);
    EXPECT_EQ(unit.transform().parent(), unit.pointHouse.get());
    // The size of the stock varies. With 3 memes the newcomer makes 4; with all 5 slots taken it
    // replaces one and the count stays.
    EXPECT_EQ(rival.objectsMeme.size(), before <= 4 ? before + 1 : before);
    EXPECT_FALSE(Income(unit).gameObject().activeSelf());
}

TEST_F(UnitScene, AClaimOnAFullRivalHouseEvictsTheMemeOnItsFirstSlot) {
    int free = 0;
    // Stocking puts 2 to 12 memes on 5 slots; fill the rest so the house is full.
    while (rival.HasFreePoints(free)) {
        MovingObject& filler = Road({100, 0, 0});
        filler.MoveTarget(&rival.transform(), 2);
        world.Run(0.1, kFrame);
    }
    Transform* first = rival.activePoints.front().get();
    // A Ref turns empty when its object is destroyed, which is how the eviction is seen below; a
    // plain pointer would dangle.
    engine::Ref<engine::GameObject> earlier(rival.OccupantOf(first));
    ASSERT_TRUE(earlier);
    MovingObject& unit = Road({98, 0, 0});
    unit.MoveTarget(&rival.transform(), 2);
    world.Run(1, kFrame);
    EXPECT_FALSE(earlier);
    EXPECT_EQ(unit.pointHouse.get(), first);
    EXPECT_EQ(rival.OccupantOf(first), &unit.gameObject());
}

TEST_F(UnitScene, PingStealLiftsTheUnitButItsSlotStaysHeld) {
    MovingObject& unit = Seated();
    Transform* slot = unit.pointHouse.get();
    Carry(unit);
    EXPECT_TRUE(unit.isPingSteal);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_FALSE(Income(unit).gameObject().activeSelf());
    EXPECT_NE(unit.transform().parent(), slot);
    // The slot stays held during the theft, so no purchase can take it before the unit is dropped
    // back.
    EXPECT_TRUE(home.IsOccupied(slot));
    EXPECT_EQ(home.OccupantOf(slot), &unit.gameObject());
    EXPECT_EQ(home.objectsMeme.size(), 1u);
    EXPECT_EQ(unit.target.get(), &home.transform());
    EXPECT_EQ(unit.numPersonMeme, 1);

    // A road unit has no house to be lifted from.
    MovingObject& road = Road({0, 0, -40});
    road.PingSteal();
    EXPECT_FALSE(road.isPingSteal);
    EXPECT_EQ(road.tag(), "Meme");
}

TEST_F(UnitScene, ACarriedUnitIsSeatedInTheThiefsHouseByItsTrigger) {
    MovingObject& unit = Seated();
    Transform* oldSlot = unit.pointHouse.get();
    Transform& thief = Carry(unit);
    // Carried into the rival's house trigger; the physics world reports it to the house.
    thief.SetPosition({100, 0, 0});
    world.Run(0.1, kFrame);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_FALSE(unit.isPingSteal);
    EXPECT_EQ(unit.numPersonMeme, 2);
    EXPECT_EQ(unit.target.get(), &rival.transform());
    EXPECT_EQ(unit.transform().parent(), unit.pointHouse.get());
    EXPECT_EQ(rival.OccupantOf(unit.pointHouse.get()), &unit.gameObject());
    // The victim's slot is given up only now, when the thief's house has seated the unit.
    EXPECT_FALSE(home.IsOccupied(oldSlot));
    EXPECT_TRUE(home.objectsMeme.empty());
    // A rival's meme shows no income.
    EXPECT_FALSE(Income(unit).gameObject().activeSelf());
}

TEST_F(UnitScene, AUnitThePlayerStealsEarnsFromZeroOnceSeatedAtHome) {
    Transform* slot = rival.activePoints.front().get();
    MovingObject& unit = *rival.OccupantOf(slot)->GetComponent<MovingObject>();
    Transform& player = world.CreateObject("Player").transform();
    player.SetPosition(slot->position());
    unit.numStealPerson = 1;
    unit.PingSteal();
    unit.transform().SetParent(&player, false);
    unit.transform().SetLocalPosition({0, 1.6f, 0.6f});
    // Carried into the player's own house trigger.
    player.SetPosition({0, 0, 0});
    // Long enough for the trigger to be reported, yet short of the first payment, so income still
    // reads 0 below.
    world.Run(0.1, kFrame);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.numPersonMeme, 1);
    EXPECT_EQ(unit.target.get(), &home.transform());
    EXPECT_FALSE(rival.IsOccupied(slot));
    EXPECT_TRUE(Income(unit).gameObject().activeSelf());
    EXPECT_EQ(Income(unit).currentCollectMoney, 0.0f);
    world.Run(1.05, kFrame);
    EXPECT_EQ(Income(unit).currentCollectMoney, 10.0f);
}

TEST_F(UnitScene, AWalkingUnitIsTakenByTheHouseOfItsLastThiefOnTheWay) {
    // numStealPerson is never cleared; a house trigger checks it whenever the unit is in transit.
    MovingObject& unit = Road({104, 0, 0});
    unit.numStealPerson = 2;
    unit.MoveTarget(&home.transform(), 1);
    world.Run(1, kFrame);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.target.get(), &rival.transform());
    EXPECT_EQ(unit.numPersonMeme, 2);
}

TEST_F(UnitScene, AHouseTriggerIgnoresACarriedUnitOfAnotherThief) {
    MovingObject& unit = Seated();
    Transform& thief = Carry(unit);
    // Replaces the 2 set by Carry with a person neither house has, so the rival's trigger must
    // leave the unit with its thief.
    unit.numStealPerson = 7;
    thief.SetPosition({100, 0, 0});
    world.Run(0.1, kFrame);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_TRUE(unit.isPingSteal);
}

TEST_F(UnitScene, StealIntoAFullHouseFreesTheOldSlotAndTheDropPutsItBack) {
    // Fills the player's five slots. The farthest unit starts about 8.5 units away and needs 1.7 s
    // of the 5 s.
    for (int i = 0; i < 5; ++i) Buy(Road({2.0f * i, 0, -3}));
    world.Run(5, kFrame);
    int free = 0;
    ASSERT_FALSE(home.HasFreePoints(free));
    // The player lifts a meme of the rival's stock and carries it into the full house.
    Transform* slot = rival.activePoints.front().get();
    MovingObject& unit = *rival.OccupantOf(slot)->GetComponent<MovingObject>();
    Transform& thief = world.CreateObject("Player").transform();
    unit.numStealPerson = 1;
    unit.PingSteal();
    unit.transform().SetParent(&thief, false);
    // Called directly instead of through the trigger. The old slot is released although no new one
    // is found, so the unit stays on its thief and still counts as person 2's.
    unit.StealHouse(&home.transform(), 1);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_EQ(unit.transform().parent(), &thief);
    EXPECT_FALSE(rival.IsOccupied(slot));
    EXPECT_EQ(unit.numPersonMeme, 2);
    // Knocked back: the meme goes back to the slot it still names, which is free and active.
    unit.BackObjectPoint();
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), slot);
    EXPECT_EQ(rival.OccupantOf(slot), &unit.gameObject());
    EXPECT_FALSE(Income(unit).gameObject().activeSelf());
}

TEST_F(UnitScene, BackObjectPointReseatsOnItsOwnSlotAndRestartsIncomeFromZero) {
    MovingObject& unit = Seated();
    Transform* slot = unit.pointHouse.get();
    world.Run(2.1, kFrame);
    // Income has to be above zero here, or the zero checked after the drop would not prove a
    // restart.
    ASSERT_GT(Income(unit).currentCollectMoney, 0.0f);
    Carry(unit).SetPosition({30, 0, 30});
    world.Run(0.5, kFrame);
    unit.BackObjectPoint();
    EXPECT_FALSE(unit.isPingSteal);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), slot);
    EXPECT_EQ(unit.transform().position(), slot->position());
    EXPECT_TRUE(home.IsOccupied(slot));
    EXPECT_TRUE(Income(unit).gameObject().activeSelf());
    EXPECT_EQ(Income(unit).currentCollectMoney, 0.0f);
}

TEST_F(UnitScene, BackObjectPointWithoutASlotDropsItWhereItIs) {
    MovingObject& unit = Seated();
    Transform& thief = Carry(unit);
    thief.SetPosition({30, 0, 30});
    // Its house shrinks below its slot while it is carried.
    home.InitializePoints(0);
    unit.BackObjectPoint();
    EXPECT_EQ(unit.transform().parent(), nullptr);
    EXPECT_EQ(unit.transform().position(), (Vec3{30, 1.6f, 30.6f}));
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_TRUE(unit.hasReachedTarget);
    // Further frames show that a unit dropped without a slot counts as arrived and does not set
    // off for its house.
    world.Run(0.5, kFrame);
    EXPECT_EQ(unit.transform().position(), (Vec3{30, 1.6f, 30.6f}));
}

TEST_F(UnitScene, MemeSellFreesTheSlotAndRemovesTheUnit) {
    MovingObject& unit = Seated();
    Transform* slot = unit.pointHouse.get();
    engine::Ref<MovingObject> ref(unit);
    unit.MemeSell();
    // Checked without a World step in between: the unit is gone as soon as the sale returns.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(home.IsOccupied(slot));
    EXPECT_TRUE(home.objectsMeme.empty());

    MovingObject& road = Road({0, 0, -40});
    engine::Ref<MovingObject> roadRef(road);
    road.MemeSell();
    // A road unit belongs to no house, so selling it does nothing.
    EXPECT_TRUE(roadRef);
}

TEST_F(UnitScene, ResetMemeDeclaresACloneSeated) {
    Transform* slot = rival.GetFreePoint(nullptr);
    MovingObject& unit = support::SpawnMeme(world, meme, slot->position(), slot->rotation());
    // The slot is named first because ResetMeme seats the unit on it at once, with no walk and no
    // frame run.
    unit.pointHouse = slot;
    unit.ResetMeme(&rival.transform(), 2);
    EXPECT_EQ(unit.target.get(), &rival.transform());
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), slot);
    EXPECT_TRUE(unit.hasReachedTarget);
    EXPECT_FALSE(unit.clip->enabled());
    EXPECT_FALSE(Income(unit).gameObject().activeSelf());

    Transform* mine = home.GetFreePoint(nullptr);
    MovingObject& own = support::SpawnMeme(world, meme, mine->position(), mine->rotation());
    own.pointHouse = mine;
    own.ResetMeme(&home.transform(), 1);
    // The same call on person 1's house also starts the income, which the rival's unit above does
    // not show.
    EXPECT_TRUE(Income(own).gameObject().activeSelf());
    EXPECT_TRUE(Income(own).isCollecting);
}

TEST_F(UnitScene, ResetMovementSendsASeatedUnitWalkingAhead) {
    MovingObject& unit = Seated();
    // Clears the seated state, so the next frame moves the unit although it has not been bought or
    // stolen again.
    unit.ResetMovement();
    Vec3 before = unit.transform().position();
    world.Step(kFrame);
    EXPECT_NE(unit.transform().position(), before);
}

// The removal zone, through the physics world's trigger events.
struct ZoneScene : UnitScene {
    support::Road road = support::BuildRoad(world, 20);
    void SetUp() override {
        // Done before the base SetUp runs the first step, so the spawner gets no frame in which to
        // add memes of its own.
        road.spawner->gameObject().SetActive(false);  // only the zone is wanted here
        UnitScene::SetUp();
    }
};

TEST_F(ZoneScene, ARoadUnitIsRemovedWithoutTouchingAnySlot) {
    engine::Ref<MovingObject> unit(Road({0, 0, 15}));
    size_t homeMemes = home.objectsMeme.size(), rivalMemes = rival.objectsMeme.size();
    // The zone lies around z = 20, which a unit starting at 15 reaches after about 1 s.
    world.Run(2, kFrame);
    EXPECT_FALSE(unit);
    EXPECT_EQ(home.objectsMeme.size(), homeMemes);
    EXPECT_EQ(rival.objectsMeme.size(), rivalMemes);
}

TEST_F(ZoneScene, ABoughtUnitCrossingTheZoneFreesItsReservedSlot) {
    // Its way home runs through the zone.
    MovingObject& unit = Road({0, 0, 30});
    Transform* slot = Buy(unit);
    engine::Ref<MovingObject> ref(unit);
    // From z = 30 the unit meets the zone after about 2 s, well before it could reach its house at
    // the origin.
    world.Run(3, kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(home.IsOccupied(slot));
    EXPECT_TRUE(home.objectsMeme.empty());
}

TEST_F(ZoneScene, ACarriedUnitTakenIntoTheZoneFreesTheVictimsSlot) {
    MovingObject& unit = Seated();
    Transform* slot = unit.pointHouse.get();
    engine::Ref<MovingObject> ref(unit);
    // The thief's position cancels the carrying offset: {0, -1.6, 19.4} plus {0, 1.6, 0.6} puts
    // the unit itself at {0, 0, 20}, inside the zone.
    Carry(unit).SetPosition({0, -1.6f, 19.4f});
    world.Run(0.1, kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(home.IsOccupied(slot));
}

}  // namespace
