// The scripted player in the real main level: it buys within its first minute through the Buy
// button and logs what it bought, locks its open door by stepping on the pad once it has memes
// to lose, and with the stage's memes and cash in hand it rebirths through the panel's buttons
// and closes the gift window.
#include <gtest/gtest.h>

#include "content/level_fixture.hpp"
#include "content/main_level/level_main.hpp"
#include "content/player_base.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "rivals/button_house.hpp"
#include "road/moving_object.hpp"
#include "tools/autoplayer.hpp"

namespace {

using level::PlayerBase;
using level::Seat;

}  // namespace

TEST(Autoplayer, BuysWithinItsFirstMinuteAndLogsWhatItBought) {
    level::Game g(content::kMainScene);
    content::Autoplayer* player = content::AddAutoplayer(g.world);
    ASSERT_NE(player, nullptr);
    g.Seconds(90);
    player->Finish();
    const auto& log = player->log;
    ASSERT_TRUE(log.firstPurchase.has_value());
    EXPECT_LT(*log.firstPurchase, 60.0);
    int byTier = 0;
    for (const auto& [tier, n] : log.purchasesByTier) byTier += n;
    EXPECT_GT(log.purchases, 0);
    EXPECT_EQ(byTier, log.purchases);
    EXPECT_GT(log.spent, 0.0);
    // Every purchase went home to the player's base, and what it holds earns.
    EXPECT_GT(PlayerBase(g).objectsMeme.size(), 0u);
    EXPECT_LE(static_cast<int>(PlayerBase(g).objectsMeme.size()), log.purchases - log.sales);
    ASSERT_GE(log.samples.size(), 9u);
    EXPECT_GT(log.samples.back().incomePerSecond, 0.0);
    EXPECT_EQ(g.Problems(), "");
}

TEST(Autoplayer, RebirthsThroughThePanelOnceTheMemesAndTheCashAreThere) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    auto& wallet = g.Only<game::ManagerUI>();
    game::TargetPointManager& base = PlayerBase(g);
    Seat(g, "Tung");
    wallet.currentMoney = 1.5e6;
    content::Autoplayer* player = content::AddAutoplayer(g.world);
    ASSERT_NE(player, nullptr);
    g.Frames(5);
    // One of the two is missing: no rebirth whatever the balance.
    EXPECT_EQ(base.rebirthStages, 0);
    Seat(g, "TripiTropa");
    g.Frames(5);
    EXPECT_EQ(base.rebirthStages, 1);
    ASSERT_EQ(player->log.rebirths.size(), 1u);
    EXPECT_DOUBLE_EQ(wallet.currentMoney, 1.5e6 - 1e6 + 5000);
    EXPECT_FALSE(wallet.panelRebith->activeSelf());
    EXPECT_FALSE(base.windowGiftRebith->activeSelf());
}

TEST(Autoplayer, LocksItsOpenDoorOnceItHasMemesToLose) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    game::HouseDoor& door = *PlayerBase(g).buttonHouse;
    ASSERT_TRUE(door.isDoorOpen);
    Seat(g, "Boneca");
    content::AddAutoplayer(g.world);
    g.Seconds(10);
    EXPECT_FALSE(door.isDoorOpen);
}
