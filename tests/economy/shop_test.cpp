// The shop through the real engine: buying through the buy buttons and refusing without money,
// bought items and rebirth-opened places restored at start, equipping through the equip buttons
// with their labels, and the toggle that hides and shows the equipped item.
#include <gtest/gtest.h>

#include <climits>

#include "economy/shop_scene.hpp"
#include "support/temp_world.hpp"

namespace {

using game::JsonSaveSystem;
using game::ManagerUI;
using shop::Scene;

// The toggle's colour while the equipped item is shown.
constexpr engine::Color kGreen{0, 1, 0, 1};
// The toggle's colour while the equipped item is hidden.
constexpr engine::Color kRed{1, 0, 0, 1};

// Lists the items whose buy control is switched off, in ascending order, so expected lists must be
// sorted too.
std::vector<int> HiddenControls(const Scene& s) {
    std::vector<int> hidden;
    for (int i = 0; i < shop::kItems; ++i)
        if (!s.Active(s.buyControls[static_cast<size_t>(i)])) hidden.push_back(i);
    return hidden;
}

// Checks the boundary: 400 in the wallet against a price of 400 is enough and leaves exactly 0.
TEST(ShopBuy, AnExactBalancePaysHidesTheControlAndStoresItsIndex) {
    TempWorld t;
    // Stored before the Scene exists, because the wallet reads its balance during the
    // constructor's step.
    JsonSaveSystem::SetDouble(t.world, "Money", shop::PriceOf(3));
    Scene s(t.world);
    s.Buy(3);  // "Slap3"
    EXPECT_EQ(s.ui->currentMoney, 0);
    // The fallback of -1 shows that the 0 was really written and is not just a missing key.
    EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", -1), 0);
    EXPECT_EQ(s.money->text, "$0.0");
    EXPECT_EQ(HiddenControls(s), std::vector<int>{3});
    EXPECT_EQ(s.Stored("Slap3"), 3);
    // The spend's own sound and the purchase's, at the same moment.
    EXPECT_EQ(s.Plays("buy"), 2u);
}

TEST(ShopBuy, TheStoredValueIsTheButtonsIndexNotTheKeysNumber) {
    TempWorld t;
    JsonSaveSystem::SetDouble(t.world, "Money", 1e6);
    Scene s(t.world);
    auto* button = s.buyControls[7]->GetComponent<game::ButtonNameItem>();
    // Button 7 now saves under a key that ends in 3, so index and key disagree and the test can
    // tell which of them is stored.
    button->nameItem = "Slap3";
    s.Buy(7);
    EXPECT_EQ(s.Stored("Slap3"), 7);
    EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "Slap7"));
    EXPECT_EQ(HiddenControls(s), std::vector<int>{7});
}

// The other side of the boundary: 399.99 against 400. Balance, save, controls and sound must all
// stay as they were.
TEST(ShopBuy, ShortOfThePriceNothingHappens) {
    TempWorld t;
    JsonSaveSystem::SetDouble(t.world, "Money", shop::PriceOf(3) - 0.01);
    Scene s(t.world);
    s.Buy(3);
    EXPECT_EQ(s.ui->currentMoney, shop::PriceOf(3) - 0.01);
    EXPECT_EQ(JsonSaveSystem::GetDouble(t.world, "Money", -1), shop::PriceOf(3) - 0.01);
    EXPECT_TRUE(HiddenControls(s).empty());
    EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "Slap3"));
    EXPECT_EQ(s.Plays("buy"), 0u);
}

TEST(ShopBuy, ADisabledSoundSourceBuysSilently) {
    TempWorld t;
    Scene s(t.world);  // 100 to spend
    // Only the sound depends on the source; the payment and the save must still go through.
    s.source->SetEnabled(false);
    s.Buy(0);
    EXPECT_EQ(s.ui->currentMoney, 0);
    // Item 0 stores 0, which Stored can tell from the -1 of a missing key.
    EXPECT_EQ(s.Stored("Baseball0"), 0);
    EXPECT_EQ(s.Plays("buy"), 0u);
}

TEST(ShopStart, ABoughtItemStaysBoughtAfterARestart) {
    TempWorld t;
    JsonSaveSystem::SetDouble(t.world, "Money", 1e6);
    {
        Scene s(t.world);
        s.Buy(3);
        s.Buy(14);
    }
    // The first World is still alive here, so the purchases must already be readable from the
    // folder without its shutdown.
    engine::World again(shop::On(t.dir));
    again.log().Capture();
    Scene s(again);
    EXPECT_EQ(HiddenControls(s), (std::vector<int>{3, 14}));
    // 1000000 less 400 for item 3 and 1500 for item 14 leaves 998100.
    EXPECT_EQ(s.ui->currentMoney, 1e6 - shop::PriceOf(3) - shop::PriceOf(14));
}

// The saved value, not the key, picks the control: "Slipper21" holding 9 hides control 9. Valid
// positions are 0 to 21, so 22 and -1 are skipped, and 4 under an unknown key is never used.
TEST(ShopStart, StoredValuesOutsideTheControlsAreSkipped) {
    TempWorld t;
    const struct {
        const char* key;
        int value;
    } stored[] = {
        {"Baseball0", 0}, {"Coil8", 21},    {"Slap5", 22},
        {"Slap7", -1},    {"Slipper21", 9}, {"Slap99", 4},  // not a shop key
    };
    for (const auto& row : stored) JsonSaveSystem::SetInt(t.world, row.key, row.value);
    Scene s(t.world);
    EXPECT_EQ(HiddenControls(s), (std::vector<int>{0, 9, 21}));
}

// A count of 3 opens covers 0 to 5. A count of 20 is kept as 11 and opens all 22, and -1 is kept
// as 0. INT_MAX checks that the clamp comes before any doubling, which would overflow an int.
TEST(ShopStart, EachRebirthRewardedOpensTwoPlaces) {
    // Values beyond the eleven rewarded rebirths are clamped.
    const struct {
        int rebith;
        int opened;
        int kept;
    } rows[] = {{0, 0, 0}, {1, 2, 1}, {3, 6, 3}, {10, 20, 10}, {11, 22, 11}, {20, 22, 11}, {-1, 0, 0}, {INT_MAX, 22, 11}};
    for (const auto& row : rows) {
        TempWorld t;
        // The zero row leaves the key out, so it covers a save with no rebirths recorded.
        if (row.rebith != 0) JsonSaveSystem::SetInt(t.world, "Rebith", row.rebith);
        Scene s(t.world);
        EXPECT_EQ(s.ui->numRebith, row.kept);
        for (int i = 0; i < shop::kItems; ++i)
            EXPECT_EQ(s.Active(s.covers[static_cast<size_t>(i)]), i >= row.opened)
                << "Rebith " << row.rebith << ", cover " << i;
    }
}

// Members are built in the order written: the World first, then the scene on it, then the
// reference to the scene's player. Reordering them would use a member before it exists.
class Equip : public ::testing::Test {
  protected:
    TempWorld t;
    Scene s{t.world};
    game::ThirdPersonController& tpc = *s.player;

    bool Shown(int item) const { return s.items[static_cast<size_t>(item)]->activeSelf(); }
    // Lists the items labelled as taken. Any other label must be the equip text, so a blank or
    // stray label fails the test even if the list looks right.
    std::vector<int> Taken() const {
        std::vector<int> taken;
        for (int i = 0; i < shop::kItems; ++i) {
            if (s.Label(i) == ManagerUI::kTakenText)
                taken.push_back(i);
            else
                EXPECT_EQ(s.Label(i), ManagerUI::kEquipText) << i;
        }
        return taken;
    }
};

// Moving from item 2 to item 5 must undo the first bonus as well as apply the second: the jump
// height goes from 7 back to 1.2 while the speed becomes 14.
TEST_F(Equip, AnotherItemTakesTheHandTheLabelAndTheEquippedFlag) {
    s.Equip(2);  // jump
    EXPECT_EQ(Taken(), std::vector<int>{2});
    EXPECT_TRUE(s.equips[2]->isItem);
    EXPECT_EQ(tpc.JumpHeight, 7.0f);
    s.Equip(5);  // speed
    EXPECT_FALSE(s.equips[2]->isItem);
    EXPECT_TRUE(s.equips[5]->isItem);
    EXPECT_EQ(Taken(), std::vector<int>{5});
    EXPECT_EQ(s.ui->numSword, 5);
    EXPECT_EQ(s.ui->buttonEquip.get(), s.equips[5].get());
    EXPECT_TRUE(s.Active(s.toggle));
    EXPECT_EQ(s.toggleImage->color, kGreen);
    EXPECT_TRUE(Shown(5));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(tpc.MoveSpeed, 14.0f);
    EXPECT_EQ(tpc.JumpHeight, 1.2f);
    EXPECT_EQ(s.animator->GetFloat("RunSpeed"), 1.5f);
    EXPECT_EQ(s.Plays("changer"), 2u);
}

// The second tap on the same item takes it off, and the changer clip plays for that tap as well.
TEST_F(Equip, TappingTheEquippedItemAgainDropsItsLabelToggleAndTheHand) {
    s.Equip(4);  // a bat
    s.Equip(4);
    EXPECT_FALSE(s.equips[4]->isItem);
    EXPECT_TRUE(Taken().empty());
    EXPECT_FALSE(s.Active(s.toggle));
    EXPECT_EQ(s.Plays("changer"), 2u);
    // The hand is empty: no bat held, none to swing.
    EXPECT_FALSE(Shown(4));
    EXPECT_FALSE(tpc.isHandSword);
    // Taking the item off removes the key altogether, so a restart finds nothing to equip.
    EXPECT_FALSE(JsonSaveSystem::HasKey(t.world, "Equipped"));
    // A further tap equips it again.
    s.Equip(4);
    EXPECT_TRUE(s.equips[4]->isItem);
    EXPECT_EQ(Taken(), std::vector<int>{4});
    EXPECT_TRUE(s.Active(s.toggle));
}

TEST(EquipRestart, TheItemInHandAndItsLabelComeBackAfterARestart) {
    TempDir dir;
    engine::WorldSettings settings;
    settings.dataDir = dir.path();
    {
        // The inner block destroys the first World before the second opens the folder; the TempDir
        // outside it keeps the data in place.
        engine::World world(settings);
        world.log().Capture();
        Scene s(world);
        s.Equip(4);
    }
    engine::World world(settings);
    world.log().Capture();
    Scene s(world);
    EXPECT_TRUE(s.equips[4]->isItem);
    EXPECT_EQ(s.ui->numSword, 4);
    EXPECT_TRUE(s.Active(s.toggle));
    EXPECT_EQ(s.ui->txtBtn[4]->text, "taken");
    EXPECT_TRUE(s.player->isHandSword);
    // Restoring the item does not go through the sound of a tap.
    EXPECT_EQ(s.Plays("changer"), 0u);
}

// isSword is true while the item is hidden. With item 0 in hand the toggle leaves that flag, the
// bat and the colour unchanged.
TEST_F(Equip, TheToggleDoesNothingWhileItemZeroIsEquipped) {
    s.Equip(0);
    s.ui->ButtonChangeSword();
    EXPECT_FALSE(s.ui->isSword);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(tpc.isHandSword);
    EXPECT_EQ(s.toggleImage->color, kGreen);
}

TEST_F(Equip, TheToggleHidesAndShowsTheBatWithItsHitVolume) {
    s.Equip(4);
    engine::Collider* volume = s.items[4]->GetComponent<engine::Collider>();
    // The player's hit volume is the collider on the bat itself, and the same one must be back
    // after hiding and showing.
    ASSERT_EQ(tpc.colBat.get(), volume);
    s.ui->ButtonChangeSword();
    EXPECT_TRUE(s.ui->isSword);
    EXPECT_FALSE(Shown(4));
    EXPECT_FALSE(tpc.isHandSword);
    EXPECT_EQ(s.toggleImage->color, kRed);
    s.ui->ButtonChangeSword();
    EXPECT_FALSE(s.ui->isSword);
    EXPECT_TRUE(Shown(4));
    EXPECT_TRUE(tpc.isHandSword);
    EXPECT_EQ(tpc.colBat.get(), volume);
    EXPECT_EQ(s.toggleImage->color, kGreen);
}

// Equipping shows the new item and turns the toggle green but leaves isSword set from the earlier
// hide. The next toggle therefore only clears the flag, and the one after it hides the item.
TEST_F(Equip, EquippingAfterAHideShowsGreenWhileTheFlagStillSaysHidden) {
    s.Equip(4);
    s.ui->ButtonChangeSword();  // hidden
    s.Equip(6);                 // jump
    EXPECT_TRUE(s.ui->isSword);
    EXPECT_EQ(s.toggleImage->color, kGreen);
    EXPECT_TRUE(Shown(6));
    EXPECT_EQ(tpc.JumpHeight, 7.0f);
    // Shows it again: no visible change.
    s.ui->ButtonChangeSword();
    EXPECT_FALSE(s.ui->isSword);
    EXPECT_TRUE(Shown(6));
    EXPECT_EQ(tpc.JumpHeight, 7.0f);
    EXPECT_EQ(s.toggleImage->color, kGreen);
    // Now it hides.
    s.ui->ButtonChangeSword();
    EXPECT_FALSE(Shown(6));
    // Hiding a jump item also takes its bonus away, from 7 back to 1.2.
    EXPECT_EQ(tpc.JumpHeight, 1.2f);
    EXPECT_EQ(s.toggleImage->color, kRed);
    EXPECT_EQ(s.Plays("changer"), 2u);  // the toggle itself is silent
}

// The rig is disabled while the panel is open and enabled again on closing. Opening and closing
// play the button clip once each, which makes the two.
TEST_F(Equip, TheItemsPanelHoldsTheCameraRigWhileOpen) {
    s.ui->OpenPanelItems();
    EXPECT_FALSE(s.rig->enabled());
    EXPECT_TRUE(s.Active(s.panelItems));
    s.ui->ClosePanelItems();
    EXPECT_TRUE(s.rig->enabled());
    EXPECT_FALSE(s.Active(s.panelItems));
    EXPECT_EQ(s.Plays("button"), 2u);
}

}  // namespace
