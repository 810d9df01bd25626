// Resetting progress in the main level: nothing happens without a yes, and a yes resets the
// whole game, on disk in one step and in the running scene.
#include <gtest/gtest.h>

#include "content/main_level/level_main.hpp"
#include "economy/manager_ui.hpp"
#include "economy/meme_object_data.hpp"
#include "economy/target_point_manager.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/preference_store.hpp"
#include "level_fixture.hpp"
#include "player_base.hpp"
#include "persistence/json_save_system.hpp"

namespace {

using game::JsonSaveSystem;

using level::PlayerBase;

TEST(ResetProgress, OnlyAYesResetsTheWholeGameOnDiskAndOnScreen) {
    level::Game g(content::kMainScene);
    // The save is seeded before the frames below, in which the scene picks it up. Every value
    // differs from that of a new game, so a reset that skips one is noticed.
    JsonSaveSystem::SetDouble(g.world, "Money", 5000);
    JsonSaveSystem::SetInt(g.world, "Rebirth", 3);
    // Not a repeat of the line above: the two spellings are separate keys, and both have to be
    // reset.
    JsonSaveSystem::SetInt(g.world, "Rebith", 3);
    JsonSaveSystem::SetInt(g.world, "Slap3", 3);
    auto& prefs = g.world.Service<engine::PreferenceStore>();
    prefs.SetInt("Point", 4);
    prefs.SetFloat("Sen", 0.5f);
    game::MemeObjectDataWrapper memes;
    memes.objects.push_back({"Tung", {}, {}});
    memes.objects.push_back({"Boneca", {}, {}});
    engine::WriteFileAtomic(g.tw.dir + "/memeObjects.json", game::WriteMemeObjects(memes));
    g.Frames(3);
    // Proves that the saved state really reached the scene. Without this, the checks for an empty
    // base and a fresh wallet could pass on a level that never loaded anything.
    ASSERT_EQ(PlayerBase(g).objectsMeme.size(), 2u);
    ASSERT_EQ(g.Only<game::ManagerUI>().currentMoney, 5000);

    // Despite its name the call deletes nothing by itself. It opens the confirmation panel, and
    // the button touched there decides.
    PlayerBase(g).DeleteSave();
    g.Frames(1);
    EXPECT_TRUE(PlayerBase(g).panelConfirmReset->activeSelf());
    g.Touch("ResetNo");
    EXPECT_FALSE(PlayerBase(g).panelConfirmReset->activeSelf());
    EXPECT_EQ(PlayerBase(g).objectsMeme.size(), 2u);
    EXPECT_TRUE(engine::FileExists(g.tw.dir + "/memeObjects.json"));

    // The refusal closed the panel, so the question has to be asked again before a yes can be
    // given.
    PlayerBase(g).DeleteSave();
    g.Frames(1);
    g.Touch("ResetYes");
    g.Frames(3);
    EXPECT_FALSE(engine::FileExists(g.tw.dir + "/memeObjects.json"));
    EXPECT_FALSE(engine::FileExists(g.tw.dir + "/save.json"));
    EXPECT_FALSE(prefs.HasKey("Point"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("Sen"), 0.5f);  // a setting, not progress
    // Looked up again instead of kept from before the reset, so the checks read the base that is
    // in the scene now, even if the reset replaced it.
    game::TargetPointManager& fresh = PlayerBase(g);
    EXPECT_TRUE(fresh.objectsMeme.empty());
    EXPECT_EQ(fresh.activeCount(), 5);
    EXPECT_EQ(fresh.rebirthStages, 0);
    game::ManagerUI& wallet = g.Only<game::ManagerUI>();
    // A new game's values, not zeros: 100 money and a multiplier of 1.
    EXPECT_EQ(wallet.currentMoney, 100);
    EXPECT_EQ(wallet.multiMoneyX, 1);
    EXPECT_EQ(wallet.numRebith, 0);
}

}  // namespace
