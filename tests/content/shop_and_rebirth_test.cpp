// The main level's shop and rebirth panels, through the controls the player taps: the side
// buttons open them, a bought and equipped bat swings with its hit volume live, and a rebirth
// with the stage's two memes and balance pays its reward and opens two shop places.
#include <gtest/gtest.h>

#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/orbit_rig.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "level_fixture.hpp"
#include "player_base.hpp"
#include "player/third_person_controller.hpp"
#include "road/moving_object.hpp"

namespace {

using level::PlayerBase;
using level::Seat;

void Tap(level::Game& g, engine::GameObject& control) {
    control.GetComponent<engine::Button>()->Click();
    g.Frames(1);
}

}  // namespace

TEST(ShopPanel, OpensOverTheGameWithEveryPlaceCoveredAndTheBoughtBatSwings) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    auto& wallet = g.Only<game::ManagerUI>();
    auto& rig = g.Only<engine::OrbitRig>();
    Tap(g, g.Named("SHOP"));
    ASSERT_TRUE(wallet.panelItems->activeSelf());
    EXPECT_FALSE(rig.enabled());
    ASSERT_EQ(wallet.panelBlockSlot.size(), 22u);
    for (const auto& cover : wallet.panelBlockSlot) EXPECT_TRUE(cover->activeSelf());
    // Each cover says what opens it, two places per rebirth, and shows the price it hides.
    for (size_t i : {0u, 1u, 2u, 21u}) {
        SCOPED_TRACE(i);
        std::vector<std::string> texts;
        for (auto* t : wallet.panelBlockSlot[i]->GetComponentsInChildren<engine::Text>())
            texts.push_back(t->text);
        const std::string& price =
            wallet.bntDeactivate[i]->GetComponentInChildren<engine::Text>()->text;
        EXPECT_EQ(texts, (std::vector<std::string>{
                             "Opens at rebirth " + std::to_string(i / 2 + 1), price}));
    }

    // Bought and equipped as the place's two buttons do once its cover is gone.
    wallet.currentMoney = 1e6;
    wallet.panelBlockSlot[0]->SetActive(false);
    Tap(g, *wallet.bntDeactivate[0]);
    EXPECT_FALSE(wallet.bntDeactivate[0]->activeSelf());
    EXPECT_LT(wallet.currentMoney, 1e6);
    Tap(g, g.Named("EquipButton"));
    auto& player = g.Only<game::ThirdPersonController>();
    EXPECT_TRUE(player.isHandSword);
    EXPECT_EQ(wallet.txtBtn[0]->text, game::ManagerUI::kTakenText);
    Tap(g, g.Named("CloseButton"));
    EXPECT_FALSE(wallet.panelItems->activeSelf());
    EXPECT_TRUE(rig.enabled());

    // The swing's events turn the bat's hit volume on and off again.
    engine::Collider* bat = player.colBat.get();
    ASSERT_NE(bat, nullptr);
    Tap(g, g.Named("AttackButton"));
    bool live = false;
    for (int i = 0; i < 40; ++i) {
        g.Frames(1);
        live = live || bat->enabled();
    }
    EXPECT_TRUE(live);
    EXPECT_FALSE(bat->enabled());
    EXPECT_EQ(g.Problems(), "");
}

TEST(RebirthPanel, ARebirthWithTheStagesMemesAndBalancePaysItsRewardAndOpensTwoPlaces) {
    level::Game g(content::kMainScene);
    g.Frames(2);
    auto& wallet = g.Only<game::ManagerUI>();
    game::TargetPointManager& base = PlayerBase(g);
    Seat(g, "Tung");
    Seat(g, "TripiTropa");
    wallet.currentMoney = 1e6;
    wallet.UpdateMoneyText();
    Tap(g, g.Named("REBIRTH"));
    ASSERT_TRUE(wallet.panelRebith->activeSelf());
    EXPECT_TRUE(base.doneImage1->activeSelf());
    EXPECT_TRUE(base.doneImage2->activeSelf());
    EXPECT_EQ(base.txtSlot1->text, "Tung");
    EXPECT_EQ(base.txtCurrentCash->text, "$1.0M/$1.0M");
    ASSERT_TRUE(base.isRebirth);

    Tap(g, g.Named("RebirthButton"));
    EXPECT_EQ(base.rebirthStages, 1);
    EXPECT_TRUE(base.objectsMeme.empty());
    // The cost taken and the gift paid at the old multiplier.
    EXPECT_EQ(wallet.currentMoney, 5000.0);
    EXPECT_EQ(wallet.multiMoneyX, 2.0f);
    EXPECT_TRUE(base.windowGiftRebith->activeSelf());
    EXPECT_EQ(base.txtWindowGift->text, "+5K");
    EXPECT_EQ(base.txtMultiX3d->text, "X2");
    EXPECT_FALSE(wallet.panelBlockSlot[0]->activeSelf());
    EXPECT_FALSE(wallet.panelBlockSlot[1]->activeSelf());
    EXPECT_TRUE(wallet.panelBlockSlot[2]->activeSelf());
    Tap(g, g.Named("OkButton"));
    EXPECT_FALSE(base.windowGiftRebith->activeSelf());
    g.Frames(30);
    EXPECT_EQ(g.Problems(), "");
}
