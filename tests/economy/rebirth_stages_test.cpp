// The rebirth's later mends: the last two stages and the final panel, a refusal that says what
// is missing, a panel that stays current, exact required balances, and the perks of the stage
// reached coming back after a restart.
#include <gtest/gtest.h>

#include "economy/rebirth_scene.hpp"

namespace game {
namespace {

using namespace rebirth_test;

TEST_F(Rebirth, TheLastTwoRebirthsGrantWhatThePanelShowsAndStageThirteenIsFinal) {
    RebirthScene s(world, tw.dir,
                   {.stage = 10, .multi = 7, .money = 1e13, .memes = {"Sarturnita", "Tralalero"}});
    s.house().reqCash[11] = 2.5e12;
    s.house().reqCash[12] = 5e12;
    auto seatAndRebirth = [&](const char* first, const char* second) {
        s.house().ClosePanelGift();
        s.BuyWalking(first);
        s.BuyWalking(second);
        s.house().MemeSearch();
        EXPECT_TRUE(s.house().isRebirth) << s.house().rebirthStages;
        s.house().Rebirth();
    };
    s.house().MemeSearch();
    s.house().Rebirth();
    ASSERT_EQ(s.house().rebirthStages, 11);
    EXPECT_DOUBLE_EQ(s.wallet->currentMoney, 9'000'315'000'000);

    // Cost = the stage's required cash, gift at the old multiplier, no shop cover left to open.
    const struct {
        const char *first, *second;
        double money;
        float multi, lock;
        const char* sign;
    } rows[] = {
        {"Tralalero", "Odin", 6'500'652'500'000, 8, 180, "X8"},
        {"BombCroco", "Sarturnita", 1'501'012'500'000, 8.5f, 190, "X8.5"},
    };
    for (const auto& row : rows) {
        const size_t plays = s.Plays("win");
        seatAndRebirth(row.first, row.second);
        EXPECT_DOUBLE_EQ(s.wallet->currentMoney, row.money) << row.sign;
        EXPECT_FLOAT_EQ(s.wallet->multiMoneyX, row.multi);
        EXPECT_FLOAT_EQ(JsonSaveSystem::GetFloat(world, "Multi", 0), row.multi);
        EXPECT_FLOAT_EQ(s.door->countdownTime, row.lock);
        EXPECT_EQ(s.multi3d->text, row.sign);
        EXPECT_TRUE(s.giftWindow->activeSelf());
        EXPECT_EQ(s.giftText->text, "+45M");
        EXPECT_EQ(s.Plays("win"), plays + 1);
        EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebith", -1), 11);
    }
    EXPECT_EQ(JsonSaveSystem::GetInt(world, "Rebirth", -1), 13);
    EXPECT_FALSE(s.covers[21]->activeSelf());
    EXPECT_TRUE(s.covers[19]->activeSelf());

    // The final panel, and a button that says why it does nothing more.
    s.BuyWalking("BombCroco");
    s.BuyWalking("Sarturnita");
    s.house().MemeSearch();
    EXPECT_FALSE(s.house().isRebirth);
    EXPECT_EQ(s.currentCash->text, "All rebirths done");
    EXPECT_EQ(s.multiText->text, "X8.5");
    EXPECT_EQ(s.cashText->text, "-");
    EXPECT_FALSE(s.tick1->activeSelf());
    EXPECT_FLOAT_EQ(s.slider->value(), s.slider->maxValue);
    s.house().Rebirth();
    EXPECT_EQ(s.house().rebirthStages, 13);
    EXPECT_EQ(s.house().objectsMeme.size(), 2u);
    EXPECT_EQ(s.missing->text, "All rebirths done");
    EXPECT_TRUE(s.missing->gameObject().activeSelf());
}

TEST_F(Rebirth, ARefusedRebirthSaysWhatIsMissingUntilItIsThere) {
    RebirthScene s(world, tw.dir, {.money = 750'000, .memes = {"Tung"}});
    s.house().MemeSearch();
    s.house().Rebirth();
    EXPECT_EQ(s.house().rebirthStages, 0);
    EXPECT_TRUE(s.missing->gameObject().activeSelf());
    EXPECT_EQ(s.missing->text, "Missing: TripiTropa, $250.0K more");
    // The message follows the base while the panel is searched again.
    s.BuyWalking("TripiTropa");
    s.house().MemeSearch();
    EXPECT_EQ(s.missing->text, "Missing: $250.0K more");
    s.wallet->BuyMoneyPlus(250'000);
    s.house().MemeSearch();
    EXPECT_FALSE(s.missing->gameObject().activeSelf());
    EXPECT_TRUE(s.house().isRebirth);
}

TEST_F(Rebirth, TheOpenPanelRefreshesItselfEveryFrame) {
    RebirthScene s(world, tw.dir, {.money = 2'000'000, .memes = {"Tung"}});
    s.wallet->OpenPanelRebith();
    world.Step(kFrame);
    EXPECT_TRUE(s.tick1->activeSelf());
    EXPECT_FALSE(s.tick2->activeSelf());
    EXPECT_FALSE(s.house().isRebirth);
    s.BuyWalking("TripiTropa");
    world.Step(kFrame);
    EXPECT_TRUE(s.tick2->activeSelf());
    EXPECT_TRUE(s.house().isRebirth);
    s.wallet->BuyMoneyMinus(1'500'000);
    world.Step(kFrame);
    EXPECT_FALSE(s.house().isRebirth);
    EXPECT_EQ(s.currentCash->text, "$500.0K/req0");
}

TEST_F(Rebirth, RequiredBalancesAreExactAtLargeStages) {
    // 25,000,000,000 as a float is 24,999,999,488: a balance just below must not pass.
    RebirthScene s(world, tw.dir, {.stage = 9, .money = 24'999'999'999, .memes = {"Odin", "Cocofanto"}});
    s.house().reqCash[9] = 2.5e10;
    s.house().MemeSearch();
    EXPECT_FALSE(s.house().isRebirth);
    s.wallet->BuyMoneyPlus(1);
    s.house().MemeSearch();
    EXPECT_TRUE(s.house().isRebirth);
}

TEST(RebirthPerks, TheDoorLockAndTheSignOfTheStageComeBackAfterARestart) {
    const struct {
        int stage;
        float lock;
        const char* sign;
    } rows[] = {{0, 60, "X1"}, {1, 70, "X2"}, {11, 170, "X7.5"}, {13, 190, "X8.5"}};
    for (const auto& row : rows) {
        TempWorld t;
        RebirthScene s(t.world, t.dir, {.stage = row.stage});
        EXPECT_FLOAT_EQ(s.door->countdownTime, row.lock) << row.stage;
        EXPECT_EQ(s.multi3d->text, row.sign) << row.stage;
    }
}

}  // namespace
}  // namespace game
