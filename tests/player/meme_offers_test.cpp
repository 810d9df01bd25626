// The character's offers and trades: the buttons that the trigger shows over memes, buying a
// road meme (slot first, then price, then payment and the walk home), the two refusal messages
// and their timer, and selling an own seated meme.
#include <gtest/gtest.h>

#include "action_scene.hpp"
#include "persistence/json_save_system.hpp"

using engine::Vec3;

namespace {

struct Offers : ::testing::Test, actions::Scene {
    bool Shown(const engine::GameObject& o) const { return o.activeSelf(); }
    // Frames until the character no longer targets `unit`, at most `limit`; -1 if never.
    int FramesUntilLeft(const game::MovingObject& unit, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (tpc.objMeme.get() != &unit) return i;
        }
        return -1;
    }
};

TEST_F(Offers, ARoadMemeInTheTriggerShowsBuyOnItTurnedToTheCameraAndLeavingHidesIt) {
    game::MovingObject& unit = RoadMeme({0, 0, -37}, 1);
    Stand({0, 0, -38.5f});
    LookAt({0, 0, -38});
    Frames(3);
    EXPECT_EQ(tpc.objMeme.get(), &unit);
    EXPECT_TRUE(Shown(buy));
    EXPECT_FALSE(Shown(sell));
    EXPECT_FALSE(Shown(steal));
    // The holder rides on the meme as it walks, facing the camera.
    Frames(20);
    EXPECT_EQ(holder.transform().position(), unit.transform().position());
    Vec3 toCamera = (camera.transform().position() - holder.transform().position()).Normalized();
    EXPECT_EQ(holder.transform().forward(), toCamera);

    // Walked on out of reach: the offer ends and the holder stays where the meme left it.
    ASSERT_GT(FramesUntilLeft(unit), 0);
    Vec3 left = holder.transform().position();
    EXPECT_FALSE(tpc.objMeme);
    EXPECT_FALSE(Shown(buy));
    Frames(10);
    EXPECT_EQ(holder.transform().position(), left);
    EXPECT_EQ(holder.transform().parent(), nullptr);
}

TEST_F(Offers, ATappedBuyReservesASlotSendsTheMemeHomeAndPaysAndTheMemeSitsDown) {
    wallet.currentMoney = 25;
    game::MovingObject& unit = RoadMeme({0, 0, -37}, 2);
    Stand({0, 0, -38.5f});
    LookAt({0, 0, -38});
    Frames(2);
    ASSERT_TRUE(Shown(buy));
    int free = FreeSlots();
    Tap(buy);

    engine::Transform* slot = base.slot(0);
    EXPECT_TRUE(base->IsOccupied(slot));
    EXPECT_EQ(base->OccupantOf(slot), &unit.gameObject());
    EXPECT_EQ(FreeSlots(), free - 1);
    EXPECT_EQ(unit.pointHouse.get(), slot);
    EXPECT_EQ(unit.freePoint.get(), slot);
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_EQ(unit.numPersonMeme, 1);
    EXPECT_EQ(unit.target.get(), &base->transform());
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 15);
    EXPECT_DOUBLE_EQ(game::JsonSaveSystem::GetDouble(world, "Money", 0), 15);
    EXPECT_FALSE(Shown(buy));
    EXPECT_FALSE(tpc.objMeme);

    // It walks to the house and sits on the slot it was given, earning from 0.
    Seconds(15);
    EXPECT_EQ(unit.tag(), "Memebase");
    EXPECT_EQ(unit.transform().parent(), slot);
    EXPECT_EQ(unit.transform().position(), slot->position());
    EXPECT_TRUE(unit.collectMoney->gameObject().activeSelf());
}

// How long the refusal messages stay and which one a refusal shows.
struct Refusal {
    const char* what;
    double money;
    bool full;
    bool noSpaceShown, notMoneyShown;
};

TEST_F(Offers, ARefusedBuyShowsOneMessageForTwoSecondsAndChangesNothingElse) {
    game::MovingObject& unit = RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    ASSERT_EQ(tpc.objMeme.get(), &unit);
    for (Refusal r : {Refusal{"money short", 9.99, false, false, true},
                      Refusal{"base full", 100, true, true, false},
                      // The slot is asked for first: no space hides the money problem.
                      Refusal{"both", 0, true, true, false}}) {
        SCOPED_TRACE(r.what);
        wallet.currentMoney = r.money;
        if (r.full) FillBase();
        int free = FreeSlots();
        tpc.ButtonBuyMeme();
        EXPECT_EQ(Shown(noSpace), r.noSpaceShown);
        EXPECT_EQ(Shown(notMoney), r.notMoneyShown);
        EXPECT_EQ(FreeSlots(), free);
        EXPECT_DOUBLE_EQ(wallet.currentMoney, r.money);
        EXPECT_EQ(unit.tag(), "Meme");
        EXPECT_EQ(unit.numPersonMeme, 0);
        EXPECT_TRUE(Shown(buy));
        EXPECT_EQ(tpc.objMeme.get(), &unit);
        Seconds(1.95);
        EXPECT_EQ(Shown(noSpace), r.noSpaceShown);
        EXPECT_EQ(Shown(notMoney), r.notMoneyShown);
        Seconds(0.1);
        EXPECT_FALSE(Shown(noSpace));
        EXPECT_FALSE(Shown(notMoney));
        EXPECT_FALSE(tpc.timeOutText);
    }
}

TEST_F(Offers, APriceEqualToTheBalanceIsPaid) {
    game::MovingObject& unit = RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    wallet.currentMoney = unit.numBuy;
    tpc.ButtonBuyMeme();
    EXPECT_EQ(unit.tag(), "MemeSteal");
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 0);
    EXPECT_FALSE(Shown(notMoney));
}

TEST_F(Offers, ShowingAMessageAgainRestartsItsTwoSecondsAndTheOtherReplacesIt) {
    RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    wallet.currentMoney = 1;
    tpc.ButtonBuyMeme();
    Seconds(1.5);
    tpc.ButtonBuyMeme();
    Seconds(1.9);
    EXPECT_TRUE(Shown(notMoney));
    Seconds(0.2);
    EXPECT_FALSE(Shown(notMoney));

    // One message at a time: the one cut short goes at once rather than staying up for good.
    tpc.ButtonBuyMeme();
    Seconds(1);
    FillBase();
    tpc.ButtonBuyMeme();
    EXPECT_TRUE(Shown(noSpace));
    EXPECT_FALSE(Shown(notMoney));
    Seconds(1.95);
    EXPECT_TRUE(Shown(noSpace));
    Seconds(0.1);
    EXPECT_FALSE(Shown(noSpace));
}

TEST_F(Offers, ABuyWhileKnockedBackDoesNothingAndShowsNothing) {
    game::MovingObject& unit = RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    tpc.StartKnockback({}, 0, 3);
    int free = FreeSlots();
    tpc.ButtonBuyMeme();
    EXPECT_EQ(FreeSlots(), free);
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 100);
    EXPECT_EQ(unit.tag(), "Meme");
    EXPECT_TRUE(Shown(buy));
    EXPECT_FALSE(Shown(noSpace));
    EXPECT_FALSE(Shown(notMoney));
}

TEST_F(Offers, WithTwoMemesInReachTheNearestKeepsTheButtonsAndTheOtherTakesThemWhenItLeaves) {
    game::MovingObject& near = RoadMeme({-0.6f, 0, -37});
    game::MovingObject& far = RoadMeme({1.6f, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    // Every physics step reports both; the buttons must not jump between them.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_EQ(tpc.objMeme.get(), &near) << "frame " << i;
    }
    EXPECT_EQ(holder.transform().position(), near.transform().position());

    // Barely nearer is not enough to take the buttons over.
    far.transform().SetPosition({0.5f, 0, -37});
    Frames(5);
    EXPECT_EQ(tpc.objMeme.get(), &near);

    // The target leaves; the other one is still in reach and gets the buttons at once.
    near.transform().SetPosition({-30, 0, -37});
    Frames(2);
    EXPECT_EQ(tpc.objMeme.get(), &far);
    EXPECT_TRUE(Shown(buy));
    EXPECT_EQ(holder.transform().position(), far.transform().position());

    // A non-target leaving changes nothing; the last one leaving hides the buttons.
    near.transform().SetPosition({-0.6f, 0, -37});
    Frames(3);
    near.transform().SetPosition({-30, 0, -37});
    Frames(3);
    EXPECT_EQ(tpc.objMeme.get(), &far);
    EXPECT_TRUE(Shown(buy));
    far.transform().SetPosition({30, 0, -37});
    Frames(3);
    EXPECT_FALSE(tpc.objMeme);
    EXPECT_FALSE(Shown(buy));
}

TEST_F(Offers, AnOwnSeatedMemeOffersSellAndSellingPaysThePayoutTimesTheMultiplier) {
    game::MovingObject& unit = Seat(base, 2);
    wallet.multiMoneyX = 2;
    StandBy(unit);
    LookAt(unit.transform().position());
    Frames(2);
    EXPECT_EQ(tpc.objMeme.get(), &unit);
    EXPECT_TRUE(Shown(sell));
    EXPECT_FALSE(Shown(steal));
    EXPECT_FALSE(Shown(buy));

    engine::Ref<game::MovingObject> sold = unit;
    Tap(sell);
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 100 + 2 * 15);
    EXPECT_FALSE(sold);
    EXPECT_FALSE(base->IsOccupied(base.slot(2)));
    EXPECT_TRUE(base->objectsMeme.empty());
    EXPECT_FALSE(Shown(sell));
    EXPECT_FALSE(tpc.objMeme);
    // The holder was let go before the meme went, so the buttons are still there.
    Frames(2);
    EXPECT_TRUE(tpc.buttonTargetRot);
    EXPECT_TRUE(tpc.objButtonSellMeme);
}

TEST_F(Offers, ASellWhileKnockedBackDoesNothing) {
    game::MovingObject& unit = Seat(base, 0);
    StandBy(unit);
    Frames(2);
    ASSERT_TRUE(Shown(sell));
    tpc.StartKnockback({}, 0, 3);
    tpc.ButtonMemeSell();
    EXPECT_FALSE(unit.destroyed());
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 100);
    EXPECT_TRUE(Shown(sell));
}

TEST_F(Offers, SellRefusesARivalsSeatedMemeEvenWhenItHoldsTheButtons) {
    game::MovingObject& own = Seat(base, 0);
    game::MovingObject& theirs = Seat(rival, 0);
    StandBy(own);
    Frames(2);
    ASSERT_TRUE(Shown(sell));
    // The target moved to the rival's meme while Sell still shows.
    tpc.objMeme = theirs;
    tpc.ButtonMemeSell();
    EXPECT_FALSE(theirs.destroyed());
    EXPECT_EQ(rival->OccupantOf(rival.slot(0)), &theirs.gameObject());
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 100);
}

TEST_F(Offers, ASeatedMemeIsOfferedOnlyWhenNothingIsTargetedAndTheCharacterIsFree) {
    game::MovingObject& first = Seat(base, 0);
    game::MovingObject& second = Seat(base, 1);
    Stand({21, 0, -31.5f});
    Frames(3);
    // The first one found keeps the buttons until the target is cleared.
    game::MovingObject* kept = tpc.objMeme.get();
    ASSERT_TRUE(kept == &first || kept == &second);
    Frames(10);
    EXPECT_EQ(tpc.objMeme.get(), kept);

    // Knocked back: leaving clears the target and no seated meme takes it again meanwhile.
    Stand({21, 0, -20});
    Frames(2);
    ASSERT_FALSE(tpc.objMeme);
    tpc.StartKnockback({}, 0, 3);
    Stand({21, 0, -31.5f});
    Frames(5);
    EXPECT_FALSE(tpc.objMeme);
    EXPECT_FALSE(Shown(sell));
}

struct Overlap {
    const char* button;
    int owner;
};

TEST(OfferOverlap, ARoadMemeTakesTheButtonsFromASeatedOneAndIsNeitherSoldNorStolen) {
    for (Overlap c : {Overlap{"Sell", 1}, Overlap{"Steal", 2}}) {
        SCOPED_TRACE(c.button);
        actions::Scene s;
        game::MovingObject& seated = s.Seat(c.owner == 1 ? s.base : s.rival, 0);
        engine::GameObject& shown = c.owner == 1 ? s.sell : s.steal;
        s.StandBy(seated);
        s.Frames(2);
        ASSERT_TRUE(shown.activeSelf());
        game::MovingObject& road = s.RoadMeme(seated.transform().position() + Vec3{1.2f, 0, -2});
        s.Frames(2);
        EXPECT_EQ(s.tpc.objMeme.get(), &road);
        EXPECT_TRUE(s.buy.activeSelf());
        // Only the button of the meme now offered shows; a late call of the seated one's action
        // finds a road meme, which is not for sale (money for nothing) nor lifted off a slot.
        EXPECT_FALSE(shown.activeSelf());
        if (c.owner == 1)
            s.tpc.ButtonMemeSell();
        else
            s.tpc.StealMeme();
        EXPECT_DOUBLE_EQ(s.wallet.currentMoney, 100);
        EXPECT_FALSE(s.tpc.isSteal);
        EXPECT_EQ(road.tag(), "Meme");
        EXPECT_EQ(road.transform().parent(), nullptr);
        EXPECT_EQ(seated.tag(), "Memebase");
    }
}

TEST_F(Offers, AMemeRemovedUnderTheButtonsLeavesThemInPlace) {
    game::MovingObject& unit = RoadMeme({0, 0, -37});
    Stand({0, 0, -38.5f});
    Frames(2);
    ASSERT_EQ(tpc.objMeme.get(), &unit);
    // As a removal zone does it, inside the physics step.
    world.Destroy(unit.gameObject());
    Frames(2);
    EXPECT_TRUE(tpc.buttonTargetRot);
    EXPECT_TRUE(tpc.objButtonBuyMeme);
    EXPECT_FALSE(tpc.objMeme);
    // Its leaving hides the buttons like any other meme's.
    EXPECT_FALSE(Shown(buy));
}

}  // namespace
